#include "tools/discover/FindHealthCells.h"

#include "models/UQServiceModel.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {
constexpr qreal TitleGap = 10;
constexpr qreal TitleHeight = 17;
} // namespace

FindHealthCell::FindHealthCell(const Frame& frame, qreal iconSide, qreal iconTop)
    : View(frame),
      icon(add<ImageView>({(frame.width() - iconSide) / 2, iconTop, iconSide, iconSide})),
      title(add<Label>({4, iconTop + iconSide + TitleGap, frame.width() - 8, TitleHeight}, QString(),
                       TextStyle{.size = Theme::CaptionSize + 1,
                                 .color = Theme::Text,
                                 .align = Qt::AlignCenter,
                                 .minimumSize = 10}))
{
    setBackgroundColor(Qt::white);
}

void FindHealthCell::fill(const UQServiceModel& entry)
{
    title->setText(entry.title);
    icon->setImageWithURL(entry.img_url, ComponentsFactory::drawOriginalImage(icon->frame().size()));
}
