#pragma once

#include "api/PedometerCalls.h"
#include "platform/core/LatestRequest.h"
#include "routes/ToolsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// "天天运动": today's steps, yesterday's with the reward they earned, and a card to share.
///
/// Opened while logged in, it clears the welfare tab's red dot for the rest of the day.
class PedometerController : public ZVSuperViewController {
public:
    explicit PedometerController(const routes::Pedometer&) {}

    /// The card that is shared, drawn off the screen.
    static QImage shareCard(int steps);

protected:
    void viewDidLoad() override;
    void viewDidDisappear() override;

private:
    void setupUI();
    void addTopView();
    void addBottomView();

    void askToLogIn();
    void updateRedMsg();
    void userStatusChanged();
    void startGetStepToday();
    void startGetStepYesterDay();
    void getPedometerDailyData();
    void showReward(const PedometerModel& reward);
    void buttonOnClickDraw();
    void getPedometerMoneyData();
    void claimed(double amount);
    void claimFailed(const RequestError& error);
    void buttonOnClickRule();
    void rightBtnClick();
    void didReceiveShareData(bool succeeded);

    View* bottomView = nullptr;
    Label* lblTodayMeter = nullptr;
    Label* lblYesterMeter = nullptr;
    Button* btnWithdraw = nullptr;
    PedometerModel myPedometerData;
    LatestRequest reward;             ///< the reward's state or its claim, for the user who is logged in
    std::optional<int> yesterDayStep; ///< none until read
    int todayStep = 0;
    bool awaitsShare = false; ///< a share begun on this page has not been answered
    Timer noticeTimer;
};
