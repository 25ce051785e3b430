#include "ui/overlays/Messages.h"

namespace {

constexpr Duration MessageLifetime = 2s;
constexpr qreal BottomToastCenter = Screen::Height - Screen::TabBarHeight - 30;
constexpr qreal TopToastCenter = Screen::Height / 2 - 94;
constexpr qsizetype LoadingLineLength = 10;

void showToast(const QString& message, const QString& detail, View* view, qreal center)
{
    if (!message.isEmpty() || !detail.isEmpty())
        Hud::showIn(view, {.text = message, .detail = detail, .centerInWindow = center})
            ->dismissAfter(MessageLifetime);
}

Hud* showSquare(Hud::Contents contents, View* view)
{
    contents.margin = 7;
    contents.opacity = 0.4;
    contents.minimumSize = {100, 100};
    return Hud::showIn(view, contents);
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

void toastInTop(const QString& message)
{
    showToast(message, {}, nullptr, TopToastCenter);
}

void showIcon(const QString& message, const Picture& icon, View* view)
{
    showSquare({.text = message, .picture = icon}, view)->dismissAfter(MessageLifetime);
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
    return showSquare(
        {.text = text.left(LoadingLineLength), .detail = text.mid(LoadingLineLength), .busy = true}, view);
}

void showLoadingGif(View* view)
{
    showLoading("努力加载中...", view);
}

void hideAllHuds(View* view)
{
    Hud::dismissAllIn(view);
}
