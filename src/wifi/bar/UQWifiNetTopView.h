#pragma once

#include "Common/http/RequestError.h"
#include "platform/view/View.h"

class Button;
class Label;
class UQWifiProgressView;
struct ZVUserNetInfo;

/// The head of the hospital Wi-Fi panel: the network's name, the user's speed and the way to more of it.
class UQWifiNetTopView : public View {
public:
    static constexpr qreal Height = 158;

    explicit UQWifiNetTopView(const Frame& frame);

    void setHospitalName(const QString& name);
    void updateByUserNetInfoUnLogin() { commonStatus(); }
    void updateByUserNetInfo(const ZVUserNetInfo& status);
    /// Opens the page on which an in-patient shares the service.
    void inviteBtnClick();

    /// The status on show is out of date.
    Action refreshNet;

private:
    /// What the button stands for.
    enum class Offer { SpeedCards, OpenService, CloseService };

    void commonStatus();
    void commonStatus(const ZVUserNetInfo& running);
    void layoutDengji(const ZVUserNetInfo& status);
    void showMessageBy(int level, int speed, int nextSpeed);
    void billUser(bool isOpen);
    void setOffer(Offer newOffer, const QString& title, qreal width = 74);
    void updateTitle();

    void showCountdown();
    void timerFireRefresh();

    void jsBtnClick();
    void openSpeedCards();
    void openBillRequest();
    void closeBillRequest();
    Action billAnswered(bool opening);
    OnError billFailed(const QString& message);

    Label* titleLabel = nullptr;
    Label* promptLabel = nullptr;
    Label* speedTimeLabel = nullptr;
    UQWifiProgressView* progressView = nullptr;
    Button* jsButton = nullptr;

    Offer offer = Offer::SpeedCards;
    QString hospitalName;
    qint64 remain_time = 0;
    Timer timer;
};
