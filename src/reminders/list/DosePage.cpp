#include "reminders/list/DosePage.h"

#include "Common/Notifications.h"
#include "platform/controls/Popup.h"
#include "reminders/MedicationLook.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal RewardInset = 50;
constexpr qreal RewardHeight = 100;
constexpr qreal RewardTop = 220;
constexpr qreal RewardTextInset = 45;

} // namespace

void DosePage::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    tableBackColor = Theme::GroupedBackground;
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
    constexpr qreal Width = Screen::Width - 2 * RewardInset;
    auto* reward = new Popup(Popup::Entrance::Fade, 0.7);
    reward->placeCard({Width, RewardHeight}, Qt::white, 15);
    reward->card()->setTop(RewardTop);
    reward->card()->setInteractive(false);
    reward->card()->add<Label>(
        {RewardTextInset, 0, Width - 2 * RewardTextInset, RewardHeight},
        "恭喜你离健康又近了一点点且获得5积分",
        TextStyle{.color = Theme::Blue, .align = Qt::AlignHCenter, .lines = 0, .lineSpacing = 8});
    reward->setCancelsOnVeilTap(true);
    reward->present();
}
