#include "ui/cards/UQSEParentCell.h"

#include "platform/core/Runtime.h"
#include "platform/pictures/ImageLoader.h"
#include "ui/Theme.h"

UQSEParentCell::UQSEParentCell(const Frame& frame) : View(frame)
{
    bar = add<View>({0, 0, 5, frame.height()});
    bar->setBackgroundColor(Theme::Blue);
    icon = add<ImageView>({15, (frame.height() - 19) / 2, 19, 19});
    title = add<Label>({42, 0, frame.width() - 46, frame.height()}, QString(),
                       TextStyle{.size = Theme::BodySize, .minimumSize = 11});
}

void UQSEParentCell::fill(const QString& name, const QString& normalIcon, const QString& selectedIcon,
                          bool selected)
{
    setBackgroundColor(selected ? QColor(Qt::white) : Theme::GroupedBackground);
    bar->setVisible(selected);
    icon->setImageWithURL((selected ? selectedIcon : normalIcon).trimmed());
    if (const QString other = (selected ? normalIcon : selectedIcon).trimmed(); !other.isEmpty())
        shared<ImageLoader>().load(other);
    title->setText(name);
    title->setTextColor(selected ? Theme::Blue : QColor(0x6a6a6a));
}
