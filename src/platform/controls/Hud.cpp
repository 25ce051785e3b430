#include "platform/controls/Hud.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/controls/Spinner.h"
#include "platform/pages/Window.h"
#include "platform/scroll/ScrollView.h"

namespace {

constexpr Duration Fade = 200ms;
constexpr qreal MarkSize = 37;
constexpr qreal WidestText = Screen::Width - 80;
constexpr qreal GapUnderMark = 9;
constexpr qreal GapUnderText = 4;

View* hostOrWindow(View* host)
{
    return !host || host == &Window::current() ? Window::current().overlays() : host;
}

/// Sizes the box around its subviews and stacks them in its middle.
void stack(View& box, const QList<View*>& parts, const Hud::Contents& contents)
{
    QSizeF inner(0, 0);
    qreal gap = 0;
    for (View* part : parts) {
        part->setTop(inner.height() + gap);
        inner = {std::max(inner.width(), part->frame().width()), part->bottom()};
        gap = dynamic_cast<Label*>(part) ? GapUnderText : GapUnderMark;
    }
    const qreal margin = contents.margin;
    QSizeF size = inner.grownBy({margin + 4, margin, margin + 4, margin}).expandedTo(contents.minimumSize);
    if (contents.busy)
        size.setHeight(std::max(size.width(), size.height()));
    box.setSize(size);
    for (View* part : parts)
        part->setOrigin(
            {(size.width() - part->width()) / 2, part->top() + (size.height() - inner.height()) / 2});
}

} // namespace

Hud::Hud(const Frame& frame, const Contents& contents) : View(frame), box(add<View>({}))
{
    setInteractive(false);
    box->setBackgroundColor(QColor::fromRgbF(0, 0, 0, float(contents.opacity)));
    box->setCornerRadius(8);

    QList<View*> parts;
    if (contents.busy)
        parts << box->add<Spinner>({0, 0, MarkSize, MarkSize}, Qt::white);
    else if (!contents.picture.isNull())
        parts << box->add<ImageView>({{0, 0}, contents.picture.size()}, contents.picture);
    const TextStyle style{
        .size = 14, .color = Qt::white, .align = Qt::AlignCenter, .lines = 8, .lineSpacing = 3};
    for (const QString& text : {contents.text, contents.detail})
        if (!text.isEmpty())
            parts << box->add<Label>({{0, 0}, textSize(text, style, WidestText)}, text, style);
    stack(*box, parts, contents);
}

Hud* Hud::showIn(View* host, const Contents& contents)
{
    host = hostOrWindow(host);
    auto* scrolling = dynamic_cast<ScrollView*>(host);
    Hud* hud = scrolling ? scrolling->addFixed<Hud>(host->bounds(), contents)
                         : host->add<Hud>(host->bounds(), contents);
    QPointF center = hud->bounds().center();
    if (contents.centerInWindow) {
        // The host clips the box, so it must stay inside.
        const qreal half = hud->box->frame().height() / 2;
        const qreal wanted = *contents.centerInWindow - hud->frameInWindow().top();
        center.setY(std::max(half, std::min(wanted, hud->height() - half)));
    }
    hud->box->setCenter(center);
    hud->isToast = contents.centerInWindow.has_value() && !contents.busy;
    // Two toasts in one place could not be read.
    for (QObject* child : QObjectList(hud->parent()->children()))
        if (auto* older = dynamic_cast<Hud*>(child); older && older != hud && hud->isToast && older->isToast
                                                     && older->box->frame().intersects(hud->box->frame()))
            older->dismiss();
    if (contents.busy)
        hud->blockTouches();
    hud->box->setAlpha(0.1);
    hud->box->animateAlpha(1, Fade);
    return hud;
}

/// Over a page the top bar stays free, so that a slow server never traps the user.
void Hud::blockTouches()
{
    const bool overWindow = parentWidget() == Window::current().overlays();
    const qreal free = overWindow ? 0 : std::max(Screen::NavBarHeight - frameInWindow().top(), 0.0);
    setInteractive(true);
    setPassesTouchesThrough(true);
    // A disabled view swallows taps.
    add<View>(bounds().adjusted(0, free, 0, 0))->setEnabled(false);
}

void Hud::dismissAllIn(View* host)
{
    for (QObject* child : QObjectList(hostOrWindow(host)->children()))
        if (auto* hud = dynamic_cast<Hud*>(child))
            hud->dismiss();
}

void Hud::dismiss(bool animated)
{
    setInteractive(false);
    if (!animated)
        removeFromSuperview();
    else if (!std::exchange(leaving, true))
        box->animateAlpha(0, Fade, {this, &View::removeFromSuperview});
}

void Hud::dismissAfter(Duration delay)
{
    lifetime.start(delay, {this, [this] { dismiss(); }});
}
