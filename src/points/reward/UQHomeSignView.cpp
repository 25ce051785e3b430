#include "points/reward/UQHomeSignView.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "api/HealthCentreCalls.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "routes/PointsRoutes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"

namespace {

/// The points it brings, in a tag at the round button's lower right.
constexpr Frame ScoreFrame{32, 10, 40, 15};
constexpr qreal ButtonSize = 36;

} // namespace

UQHomeSignView::UQHomeSignView(const Frame& frame)
    : View(frame),
      scoreLabel(add<Label>(ScoreFrame, "+10积分", TextStyle{.size = 8, .align = Qt::AlignHCenter})),
      signBtn(add<Button>({0, 0, ButtonSize, ButtonSize}, "签到",
                          TextStyle{.size = Theme::BodySize, .color = Qt::white})
                  ->filled(0xff6600, ButtonSize / 2))
{
    scoreLabel->setBackgroundColor(Qt::white);
    scoreLabel->setBorder(Theme::Line);
    signBtn->setOnTap({this, &UQHomeSignView::signBtnClick});
    scoreLabel->hide();
    signBtn->hide();

    Notifications::LoginStatusChange.observe({this, &UQHomeSignView::reFreshStatus});
    Notifications::UserSignedChange.observe({this, &UQHomeSignView::reFreshStatus});
    reFreshStatus();
}

void UQHomeSignView::reFreshStatus()
{
    const QObject* asked = request.renew();
    if (!ZVUser_Info::hasLogin()) {
        score = UsualScore;
        return setSign(false);
    }
    const auto answered = [this](const UQTodaySign& today) {
        score = today.score;
        setSign(today.isSign);
    };
    UQHomeRequest::getTodaySignSuccess({asked, answered},
                                       {asked, [this](const RequestError&) { setSign(false); }});
}

void UQHomeSignView::setSign(bool signedToday)
{
    scoreLabel->setText(QString("+%1积分").arg(score));
    // Shown before it has a superview, it would become a window.
    if (signedToday || superview())
        setHidden(signedToday);
}

void UQHomeSignView::signBtnClick()
{
    PublicConfig::authenticateRun({this, [] { routes::push(routes::HealthTasks{}); }});
}
