#include "wifi/bar/UQWifiProgressView.h"

#include "Common/Notifications.h"
#include "Common/shell/Home.h"
#include "platform/controls/TextStyle.h"
#include "platform/pictures/Pictures.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal Half = 0.5;
constexpr qreal Margin = 4;
/// How far the badge reaches under the fill.
constexpr qreal BadgeOverlap = 20;
/// The badge is wider for a three-digit speed.
constexpr qreal BadgeWidth = 67;
constexpr qreal WideBadgeWidth = 73;
constexpr qreal BorderWidth = 1;
/// The fill's slanted white stripes.
constexpr qreal StripeWidth = 5;
constexpr qreal StripeSpacing = 14;
constexpr qreal StripeSlant = 12;
constexpr qreal StripeOverhang = 2;

/// The fill's left and right colours, from half full to full.
constexpr std::pair<QRgb, QRgb> RampColors[] = {
    {0xFFCC00, 0xFF0000}, {0xF6CB06, 0xFA0701}, {0xEECB0B, 0xF50F03}, {0xE5CA11, 0xF01604},
    {0xDDCA16, 0xEB1D05}, {0xD4C91C, 0xE62406}, {0xCCC921, 0xE12C08}, {0xC3C827, 0xDC3309},
    {0xBBC82D, 0xD73A0A}, {0xB2C732, 0xD2410B}, {0xAAC738, 0xCD490D}, {0xA1C63D, 0xC8500E},
    {0x99C643, 0xC3570F}, {0x90C548, 0xBE5E10}, {0x88C54E, 0xB96612}, {0x80C554, 0xB46D13},
    {0x77C459, 0xAF7414}, {0x6FC45F, 0xAA7C16}, {0x66C364, 0xA58317}, {0x5EC36A, 0xA08A18},
    {0x55C26F, 0x9B9119}, {0x4DC275, 0x96991B}, {0x44C17A, 0x91A01C}, {0x3CC180, 0x8CA71D},
    {0x33C086, 0x87AE1E}, {0x2BC08B, 0x82B620}, {0x22BF91, 0x7DBD21}, {0x1ABF96, 0x78C422},
    {0x11BE9C, 0x73CB23}, {0x09BEA1, 0x69DA26},
};
constexpr int RampSteps = std::size(RampColors);

bool isPanelOnScreen()
{
    return PublicConfig::cureentIsHomeVC() && !shell::home().wifiStateViewHashidden();
}

} // namespace

UQWifiProgressView::UQWifiProgressView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::LightLine);
    setCornerRadius(frame.height() / 2);
    setBorder(0xf7f6f5, BorderWidth);
    Notifications::WifiStateHideState.observe({this, [this] {
                                                   if (motion.isRunning())
                                                       return;
                                                   badgeWidth = badgeTextAlpha = 0;
                                                   setShare(0);
                                               }});
}

void UQWifiProgressView::setSpeedStatus(Status status, int speed)
{
    if (!isPanelOnScreen())
        return;
    wanted = {status, speed};
    if (!motion.isRunning())
        delay.start(300ms, {this, &UQWifiProgressView::layoutDefault});
}

void UQWifiProgressView::layoutDefault()
{
    if (!isPanelOnScreen())
        return;
    const auto before = std::exchange(played, wanted);
    badgeWidth = badgeTextAlpha = 0;
    if (!before || before->status == played->status)
        growToHalf();
    else if (played->status == Status::SpedUp)
        halfToFull();
    else
        ramp(1, Half, {this, &UQWifiProgressView::showBadge});
}

void UQWifiProgressView::growToHalf()
{
    motion.start(3s, {this, [this](qreal progress) { setShare(Half * progress); }},
                 {this, played->status == Status::SpedUp ? &UQWifiProgressView::halfToFull
                                                         : &UQWifiProgressView::showBadge});
}

void UQWifiProgressView::halfToFull()
{
    ramp(Half, 1, {this, &UQWifiProgressView::finish});
}

void UQWifiProgressView::ramp(qreal from, qreal to, Action done)
{
    motion.start(RampSteps * 60ms,
                 {this, [=, this](qreal progress) { setShare(std::lerp(from, to, progress)); }},
                 std::move(done), QEasingCurve::Linear);
}

void UQWifiProgressView::showBadge()
{
    if (played->speed <= 0)
        return finish();
    const auto widen = [this](qreal progress) {
        badgeWidth = (played->speed > 99 ? WideBadgeWidth : BadgeWidth) * progress;
        update();
    };
    const auto fadeIn = [this](qreal progress) {
        badgeTextAlpha = progress;
        update();
    };
    motion.start(200ms, {this, widen},
                 {this, [this, fadeIn] {
                      motion.start(300ms, {this, fadeIn}, {this, &UQWifiProgressView::finish});
                  }});
}

void UQWifiProgressView::finish()
{
    if (wanted != played)
        layoutDefault();
}

void UQWifiProgressView::setShare(qreal filled)
{
    share = filled;
    update();
}

QString UQWifiProgressView::badgeText() const
{
    return QString("+%1kb").arg(played->speed);
}

QStringList UQWifiProgressView::visibleTexts() const
{
    return badgeTextAlpha > 0 ? QStringList{badgeText()} : QStringList();
}

void UQWifiProgressView::draw(QPainter& painter)
{
    if (badgeWidth > 0)
        drawBadge(painter);
    if (share > 0)
        drawFill(painter);
}

void UQWifiProgressView::drawBadge(QPainter& painter) const
{
    const QRectF badge(bounds().center().x() - BadgeOverlap, Margin, badgeWidth,
                       bounds().height() - 2 * Margin);
    Art::paintShape(painter, badge, Art::pill(0x00ffff).fadingTo(0x00a2ff));
    const QColor ink = QColor::fromRgbF(1, 1, 1, float(badgeTextAlpha));
    paintText(painter, badge.adjusted(BadgeOverlap, 0, 0, 0), badgeText(),
              {.size = 9, .color = ink, .bold = true, .align = Qt::AlignHCenter, .minimumSize = 7});
}

void UQWifiProgressView::drawFill(QPainter& painter) const
{
    const QRectF whole = bounds().adjusted(Margin, Margin, -Margin, -Margin);
    const qreal height = whole.height();
    const int step = qRound(std::max(0.0, share - Half) / Half * (RampSteps - 1));
    QLinearGradient gradient(whole.topLeft(), whole.topRight());
    gradient.setColorAt(0, RampColors[step].first);
    gradient.setColorAt(1, RampColors[step].second);

    QPainterPath fill;
    const qreal width = whole.width() * share;
    const qreal radius = std::min(width, height) / 2;
    fill.addRoundedRect({whole.topLeft(), QSizeF(width, height)}, radius, radius);
    painter.fillPath(fill, gradient);

    painter.setClipPath(fill);
    painter.setPen(QPen(QColor(255, 255, 255, 50), StripeWidth));
    for (qreal x = whole.left(); x < whole.left() + width; x += StripeSpacing)
        painter.drawLine(
            QLineF(x, whole.bottom() + StripeOverhang, x + StripeSlant, whole.top() - StripeOverhang));
    painter.setClipping(false);
}
