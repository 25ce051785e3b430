#include "ui/overlays/Messages.h"

#include "platform/pages/Window.h"

namespace {

constexpr qreal BottomToastCenter = Screen::Height - Screen::TabBarHeight - 30;
constexpr qreal TopToastCenter = Screen::Height / 2 - 94;
constexpr qsizetype LoadingLineLength = 10;

/// A message over the whole window speaks of the page in front once the turn that showed it is over, so
/// one shown just as a page opens or closes is about the page that follows. It goes with that page, and
/// never lingers over the next.
void endWithPage(Hud* hud, View* view)
{
    if (view && view != &Window::current())
        return; // it lies on the page and leaves with it
    Clock::after(0ms, {hud, [hud] {
                           Page* front = Window::current().frontPage();
                           if (Page* page = front ? front->visiblePage() : nullptr)
                               page->disappearing.connect({hud, [hud] { hud->dismiss(false); }});
                       }});
}

void showMessage(const Hud::Contents& contents, View* view)
{
    Hud* hud = Hud::showIn(view, contents);
    hud->dismissAfter(MessageLifetime);
    endWithPage(hud, view);
}

void showToast(const QString& message, const QString& detail, View* view, qreal center)
{
    if (!message.isEmpty() || !detail.isEmpty())
        showMessage({.text = message, .detail = detail, .centerInWindow = center}, view);
}

Hud::Contents square(Hud::Contents contents)
{
    contents.margin = 7;
    contents.opacity = 0.4;
    contents.minimumSize = {100, 100};
    return contents;
}

} // namespace

void toast(const QString& message, const QString& detail)
{
    showToast(message, detail, nullptr, BottomToastCenter);
}

void toastInCenter(const QString& message, View* view)
{
    toastInCenter(message, QString(), view);
}

void toastInCenter(const QString& message, const QString& detail, View* view)
{
    showToast(message, detail, view, Screen::Height / 2);
}

void toastUnreadablePictures(const QStringList& names)
{
    toastInCenter("图片无法读取", names.join("、"));
}

void toastInTop(const QString& message)
{
    showToast(message, {}, nullptr, TopToastCenter);
}

void showIcon(const QString& message, const Picture& icon, View* view)
{
    showMessage(square({.text = message, .picture = icon}), view);
}

void showError(const QString& message, View* view)
{
    if (!message.isEmpty())
        showIcon(message, "hud/error", view);
}

void showSuccess(const QString& message, View* view)
{
    showIcon(message, "hud/success", view);
}

Hud* showLoading(const QString& text, View* view)
{
    return Hud::showIn(
        view,
        square({.text = text.left(LoadingLineLength), .detail = text.mid(LoadingLineLength), .busy = true}));
}

void showLoadingGif(View* view)
{
    showLoading("努力加载中...", view);
}

void hideAllHuds(View* view)
{
    Hud::dismissAllIn(view);
}
