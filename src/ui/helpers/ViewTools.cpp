#include "ui/helpers/ViewTools.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "ui/helpers/ImageTools.h"

namespace {

/// A blurred picture over a white veil.
class Frost : public ImageView {
public:
    Frost(const Frame& frame, const QImage& blurred) : ImageView(frame, blurred)
    {
        setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.8f));
    }
};

} // namespace

Hairline* addDeflineStart(View* view)
{
    return view->add<Hairline>({0, 0, view->frame().width(), Hairline::Thickness});
}

Hairline* addDeflineEnd(View* view)
{
    Hairline* line = addDeflineStart(view);
    line->setBottom(view->frame().height());
    return line;
}

void horizonMove(View* view, qreal distance)
{
    view->setLeft(view->left() + distance);
}

void verticalMove(View* view, qreal distance)
{
    view->setTop(view->top() + distance);
}

QImage snapshotOf(View* view, qreal scale)
{
    QImage image(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    if (!image.isNull())
        view->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

void blur(View* view)
{
    constexpr qreal Radius = 15;
    view->add<Frost>(view->bounds(), gaussianBlurred(snapshotOf(view), Radius))->lower();
}

void unBlur(View* view)
{
    for (QWidget* subview : view->findChildren<QWidget*>())
        if (auto* frost = dynamic_cast<Frost*>(subview); frost && !frost->isHidden())
            return frost->removeFromSuperview();
}
