#include "ui/regions/UQAddressForCircleCell.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

/// The chosen row's triangle, before its name.
constexpr Frame TriangleFrame{12, 16, 5, 8};
constexpr qreal NameLeft = 30;
constexpr qreal NameRight = 6;
constexpr QColor NameColor{78, 78, 78};

} // namespace

UQAddressForCircleCell::UQAddressForCircleCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>(TriangleFrame, Picture("triangle_white_n"))),
      title(add<Label>({NameLeft, 0, frame.width() - NameLeft - NameRight, Height}, "",
                       TextStyle{.size = Theme::BodySize, .minimumSize = 10}))
{
}

void UQAddressForCircleCell::showName(const QString& name, bool isChosen, const QColor& ground)
{
    title->setText(name);
    title->setTextColor(isChosen ? QColor(Qt::white) : NameColor);
    icon->setVisible(isChosen);
    setBackgroundColor(isChosen ? Theme::Blue : ground);
}
