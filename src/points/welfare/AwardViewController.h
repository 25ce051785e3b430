/// The welfare tab.
#pragma once

#include "models/UQHealthTaskModel.h"
#include "platform/core/LatestRequest.h"
#include "platform/scroll/RowIndex.h"
#include "points/welfare/WelfareRecords.h"
#include "ui/page/ZVSuperViewController.h"

class AwardLayoutComponent;
class AwardScoreAndWalletView;
class FqaTopView;
class ListView;
class MCScrollView;
class UQLoadFailseView;

/// The welfare tab: banners, the user's points and wallet, the points activities and three lists of tasks.
/// What belongs to the user is asked for again at each appearance; the rest only once.
class AwardViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void setupUI();
    void describeRows();
    int taskCount() const;
    /// The shown list of tasks failed to come, and has none.
    bool showsFailedTasks() const;
    void tasksFailed(bool& failed, const RequestError& error);
    View* taskRow(int row);
    bool showsTimedTasks() const;
    const QList<UQHealthTaskModel>& otherTasks() const;

    void getBannerData();
    void getScoreLayoutData();
    void getUserData();
    void getTimeTaskData();
    void getWallerMoneyData();
    void getOtherData();
    /// False when the user is still the same.
    bool forgetFormerUser();
    OnError tellingFailure();

    void openBanner(int index);
    void openTask(RowIndex index);
    void openTimedTask(AwardTimeTaskModel task);
    void getSubmitTaskActionDataTaskId(const QString& taskId, const QString& taskType);

    ListView* myTableView = nullptr;
    MCScrollView* myBannerScrollView = nullptr;
    AwardScoreAndWalletView* myScoreWalletView = nullptr;
    AwardLayoutComponent* myLayoutView = nullptr;
    FqaTopView* myFqaView = nullptr;
    UQLoadFailseView* myTasksFailedView = nullptr;

    QList<AwardBannerModel> myBannerArr;
    QList<AwardTimeTaskModel> myTimeTaskArr;
    QList<UQHealthTaskModel> myFreshTaskArr;
    QList<UQHealthTaskModel> myEveryTaskArr;
    bool timedTasksFailed = false;
    bool otherTasksFailed = false;

    QString userId;
    /// Owns the callbacks of that user's requests, so that no late reply reaches the next user.
    LatestRequest userRequests;
};
