#include "platform/controls/Popup.h"

#include "platform/pages/Window.h"
#include "platform/pictures/Picture.h"

#include <QPainter>

namespace {
constexpr Duration MotionDuration = 200ms;
}

Popup::Popup(Entrance entrance, qreal veilOpacity)
    : View(Screen::Bounds),
      entrance(entrance),
      veilOpacity(veilOpacity),
      stage(add<View>(Screen::Bounds)),
      cardView(stage->add<View>({})),
      cancelsOnVeilTap(entrance == Entrance::FromBottom)
{
    stage->setPassesTouchesThrough(true);
}

void Popup::placeCard(QSizeF size, const QColor& color, qreal cornerRadius)
{
    Frame place = centered(size, bounds());
    if (entrance == Entrance::FromBottom)
        place.moveBottom(Screen::Height);
    cardView->setFrame(place);
    cardView->setBackgroundColor(color);
    cardView->setCornerRadius(cornerRadius);
}

void Popup::present()
{
    Window::current().endEditing();
    Window::current().overlays()->addSubview(this);
    belongToFrontPage();
    presence = 0;
    moveTo(1);
}

void Popup::belongToFrontPage()
{
    Page* front = Window::current().frontPage();
    Page* page = front ? front->visiblePage() : nullptr;
    if (!page)
        return;
    goesWithPage = true;
    const auto pageGone = [this] {
        if (goesWithPage)
            dismiss(false);
    };
    page->disappearing.connect({this, pageGone});
    QObject::connect(page, &QObject::destroyed, this, pageGone);
}

void Popup::outlivePage()
{
    goesWithPage = false;
}

void Popup::dismiss(bool animated)
{
    if (std::exchange(dismissed, true))
        return;
    setInteractive(false);
    if (animated && isVisible())
        moveTo(0, {this, &View::removeFromSuperview});
    else
        removeFromSuperview();
}

void Popup::moveTo(qreal target, Action done)
{
    const auto step = [this, from = presence, target](qreal progress) {
        presence = std::lerp(from, target, progress);
        if (entrance == Entrance::FromBottom)
            stage->setTop((1 - presence) * (Screen::Height - cardView->top()));
        else
            stage->setAlpha(std::max(presence, 0.02)); // Still there for what is asked of it at once.
        update();
    };
    motion.start(MotionDuration, {this, step}, std::move(done), QEasingCurve::OutCubic);
}

void Popup::tapped(QPointF point)
{
    if (!dismissed && !cardView->frame().contains(point))
        cancel();
}

bool Popup::handleEscape()
{
    if (dismissed)
        return false;
    cancel();
    return true;
}

void Popup::cancel()
{
    dismiss();
    onCancel();
}

void Popup::draw(QPainter& painter)
{
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(veilOpacity * presence)));
}
