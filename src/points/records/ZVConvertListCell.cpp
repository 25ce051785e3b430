#include "points/records/ZVConvertListCell.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

#include <cmath>

namespace {

constexpr Frame PictureFrame{10, 14, 120, 64};
constexpr qreal TextLeft = 140;
constexpr qreal NameWidth = 214;
constexpr qreal ButtonWidth = 64;
constexpr qreal ButtonHeight = 28;
constexpr QColor DateColour{87, 87, 87};
constexpr QColor PointsColour{244, 99, 85};
constexpr QColor Usable{51, 158, 226};
constexpr QColor Used{210, 210, 210};

} // namespace

ZVConvertListCell::ZVConvertListCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    productImage = add<ImageView>(PictureFrame);
    productImage->setCornerRadius(6);
    productNameLabel =
        add<Label>({TextLeft, 14, NameWidth, 20}, QString(), TextStyle{.size = Theme::BodySize});
    userDateLabel = add<Label>({TextLeft, productNameLabel->bottom() + 4, 134, 18}, QString(),
                               TextStyle{.size = Theme::FootnoteSize, .color = DateColour});
    auto* caption = add<Label>({TextLeft, userDateLabel->bottom() + 4, NameWidth, 18},
                               "积分:", TextStyle{.size = Theme::FootnoteSize});
    caption->fitWidth();
    integratorLabel = add<Label>({caption->right() + 4, caption->top() - 1, 140, 18}, QString(),
                                 TextStyle{.size = Theme::FootnoteSize, .color = PointsColour});
    useButton = add<Button>({Screen::Width - 79, caption->top() - 6, ButtonWidth, ButtonHeight}, "使用",
                            TextStyle{.size = Theme::BodySize, .color = Qt::white});
    add<Hairline>({0, Height - Hairline::Thickness, Screen::Width, Hairline::Thickness}, Theme::LightLine);
}

void ZVConvertListCell::updateViewByData(const ZVScoreInfo& info, int newRow)
{
    row = newRow;
    productImage->setImageWithURL(info.source_img, Picture("scorecardprompt"));
    productNameLabel->setText(info.source_name);
    integratorLabel->setText(QString::number(std::abs(info.score.toDouble()), 'f', 0));
    userDateLabel->setText(info.modify_time);
    useButton->setTitle(info.is_used ? "已使用" : "使用");
    useButton->filled(info.is_used ? Used : Usable);
    useButton->setEnabled(!info.is_used);
}
