#include "platform/driver/ScreenReader.h"

#include "platform/pages/Window.h"
#include "platform/view/EmbeddedText.h"

using ScreenReader::Text;

namespace {

/// Walks the views from the top down, remembering what the opaque ones hide.
class Reading {
public:
    QList<Text> found;

    void visit(QWidget& widget, const QRect& clip)
    {
        const QRect rect = QRect(widget.mapTo(widget.window(), QPoint()), widget.size()) & clip;
        auto* view = dynamic_cast<View*>(&widget);
        if (!view || widget.isHidden() || rect.isEmpty() || view->alpha() < 0.01)
            return;

        const bool exposed = !painted.contains(rect.center());
        const QObjectList& children = widget.children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (auto* subview = qobject_cast<QWidget*>(*child))
                visit(*subview, rect);

        if (const auto* embedded = dynamic_cast<EmbeddedText*>(view))
            readPieces(*view, embedded->textPieces(), rect);
        if (exposed)
            read(*view, rect);
        if (view->backgroundColor().alpha() == 255 && view->alpha() == 1)
            painted += rect;
    }

private:
    void read(View& view, const QRect& rect)
    {
        const QStringList shown = view.visibleTexts();
        for (const QString& text : shown)
            if (!text.isEmpty())
                found.append({text, rect, &view});
        if (const QString name = view.accessibleName(); !name.isEmpty() && !shown.contains(name))
            found.append({name, rect, &view, true});
    }

    void readPieces(View& view, const QList<EmbeddedText::Piece>& pieces, const QRect& clip)
    {
        for (const EmbeddedText::Piece& piece : pieces) {
            const QRect rect = piece.rect.translated(view.mapTo(view.window(), QPoint())) & clip;
            if (!rect.isEmpty() && !painted.contains(rect.center()))
                found.append({piece.text, rect, &view, piece.isAccessibleName});
        }
    }

    QRegion painted;
};

/// A caption may lie beside its control in the view tree, but a sheet over the whole screen is not one.
bool belongTogether(const QWidget& caption, const QWidget& touched)
{
    if (caption.isAncestorOf(&touched) || touched.isAncestorOf(&caption))
        return true;
    return touched.parentWidget()->isAncestorOf(&caption) && touched.height() < Screen::Height / 2;
}

bool takesTouch(const Text& text)
{
    QWidget* touched = Window::current().hitTest(text.rect.center());
    if (!touched || !touched->isEnabled() || !belongTogether(*text.widget, *touched)
        || TouchDispatcher::refuses(touched))
        return false;
    return !dynamic_cast<View*>(touched) || TouchDispatcher::tapTarget(touched);
}

} // namespace

QList<Text> ScreenReader::texts()
{
    Reading reading;
    reading.visit(Window::current(), Window::current().rect());
    return reading.found;
}

QList<Text> ScreenReader::find(const QString& text)
{
    QList<Text> equal;
    QList<Text> containing;
    for (const Text& each : texts())
        if (each.text.contains(text))
            (each.text == text ? equal : containing) << each;
    // Of several alike, a reader meets the upper left one first.
    const auto readingOrder = [](const Text& a, const Text& b) {
        return std::pair(a.rect.top(), a.rect.left()) < std::pair(b.rect.top(), b.rect.left());
    };
    std::ranges::stable_sort(equal, readingOrder);
    std::ranges::stable_sort(containing, readingOrder);
    return equal + containing;
}

std::optional<QPoint> ScreenReader::tapPoint(const QString& text)
{
    const QList<Text> candidates = find(text);
    for (const Text& candidate : candidates) {
        // A disabled "登录" must not send the tap to a "密码登录" nearby.
        if (candidate.text != text && candidates.first().text == text)
            break;
        if (takesTouch(candidate))
            return candidate.rect.center();
    }
    return std::nullopt;
}
