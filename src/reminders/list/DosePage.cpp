#include "reminders/list/DosePage.h"

#include "Common/Notifications.h"
#include "platform/controls/Popup.h"
#include "reminders/MedicationLook.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "ui/overlays/Messages.h"

void DosePage::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    tableBackColor = MedicationLook::Background;
    Notifications::MedicationRemindSigned.observe({this, [this](qint64 doseId) { dosePunched(doseId); }});
}

void DosePage::viewDidAppear()
{
    UQTableListSuperVC::viewDidAppear();
    timer.repeat(1s, {this, &DosePage::timeChanged});
    timeChanged();
}

void DosePage::timeChanged()
{
    const qint64 minute = Clock::now().toSecsSinceEpoch() / 60;
    if (std::exchange(lastMinute, minute) != minute)
        minuteChanged();
}

void DosePage::signedFromCell(int doseId)
{
    const auto answered = [this] {
        hideAllHuds(this);
        showReward();
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(this);
        showError(error.message(), this);
    };
    showLoading("正在打卡...", this);
    UQMedicinalRequest::punchCardByID(doseId, Clock::now(), {this, answered}, {this, failed});
}

void DosePage::showReward()
{
    constexpr qreal Width = Screen::Width - 100;
    auto* reward = new Popup(Popup::Entrance::Fade, 0.7);
    reward->placeCard({Width, 100}, Qt::white, 15);
    reward->card()->setTop(220);
    reward->card()->setInteractive(false);
    reward->card()->add<Label>(
        {45, 0, Width - 90, 100}, "恭喜你离健康又近了一点点且获得5积分",
        TextStyle{.color = Theme::Blue, .align = Qt::AlignHCenter, .lines = 0, .lineSpacing = 8});
    reward->setCancelsOnVeilTap(true);
    reward->present();
}
