#include "cards/speed/UQCardCell.h"

#include "ui/Theme.h"

namespace {

constexpr qreal CardTop = 10;
constexpr qreal Inset = 12;
constexpr qreal PictureWidth = 72;
constexpr qreal PictureHeight = 38;
constexpr qreal ButtonWidth = 64;
constexpr qreal ButtonHeight = 28;
constexpr qreal ButtonRadius = 14;

QString durationOf(qint64 minutes)
{
    if (minutes <= 0)
        return {};
    if (minutes % 60 == 0)
        return QString("加速时长：%1小时").arg(minutes / 60);
    return QString("加速时长：%1分钟").arg(minutes);
}

} // namespace

UQCardCell::UQCardCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    auto* card = add<View>({Inset, CardTop, bounds().width() - 2 * Inset, bounds().height() - CardTop});
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(4);
    picture = card->add<ImageView>(
        {Inset, (card->bounds().height() - PictureHeight) / 2, PictureWidth, PictureHeight});
    picture->setCornerRadius(4);
    const qreal textLeft = picture->right() + Inset;
    const qreal buttonLeft = card->bounds().width() - Inset - ButtonWidth;
    const qreal textWidth = buttonLeft - Inset - textLeft;
    nameLabel = card->add<Label>({textLeft, 12, textWidth, 22}, QString(),
                                 TextStyle{.size = Theme::HeadingSize, .bold = true});
    timeLabel = card->add<Label>({textLeft, 38, textWidth, 18}, QString(),
                                 TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});
    // The date lies below the button, so it may run on under it.
    dateLabel = card->add<Label>({textLeft, 58, card->bounds().width() - Inset - textLeft, 16}, QString(),
                                 TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    useButton = card->add<Button>(
        {buttonLeft, (card->bounds().height() - ButtonHeight) / 2, ButtonWidth, ButtonHeight}, "使用",
        TextStyle{.size = Theme::BodySize, .color = Qt::white});
    useButton->setBackgroundColor(Theme::Blue);
    useButton->setCornerRadius(ButtonRadius);
    useButton->setOnTap({this, [this] { onUse(); }});
}

void UQCardCell::setCard(const ZVOrderInfo& card)
{
    picture->setImageWithURL(card.score_goods_img);
    nameLabel->setText(card.score_goods_name);
    timeLabel->setText(durationOf(card.total_time));
    dateLabel->setText(card.create_time.isEmpty() ? QString() : "购买时间：" + card.create_time);
    useButton->setTitle("使用");
    useButton->setHidden(false);
}
