#include "mine/pushed/UQPushNewsListCell.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr QColor BubbleColor{204, 204, 204};
constexpr QColor ItemLine{221, 221, 221};
constexpr qreal BubbleWidth = 160;
constexpr qreal BubbleTop = 25;
constexpr qreal BubbleHeight = 25;
constexpr qreal BubbleRadius = 5;
constexpr qreal CardLeft = 10;
constexpr qreal CardTop = 60;
constexpr qreal CardWidth = W - 2 * CardLeft;
constexpr qreal CardRadius = 5;
constexpr qreal Inset = 15;
constexpr qreal ItemWidth = CardWidth - 2 * Inset;
/// The first article's picture, in the proportion of the pushed pictures.
constexpr qreal PictureHeight = (W - 50) * 135 / 270;
constexpr qreal StripHeight = 30;
constexpr qreal CaptionTop = PictureHeight - 24;
constexpr qreal CaptionHeight = 16;
constexpr qreal LineGap = 14.5;
constexpr qreal ThumbSize = 50;
constexpr qreal ThumbTop = 7;
constexpr qreal RowTitleTop = 14;
constexpr qreal RowTitleHeight = 36;
constexpr qreal RowTitleGap = 64;

qreal cardHeight(const UQPushNewsListModel& card)
{
    const qsizetype count = card.zixunList.size();
    if (count == 0)
        return 2 * Inset;
    return PictureHeight + 2 * Inset + qreal(count - 1) * UQPushNewsListCellView::Height;
}

} // namespace

UQPushNewsListCellView::UQPushNewsListCellView(const Frame& frame, const UQPushNewsDetailModel& item)
    : View(frame)
{
    const qreal w = frame.width();
    add<Label>({0, RowTitleTop, w - RowTitleGap, RowTitleHeight}, item.title,
               TextStyle{.size = Theme::LeadSize, .color = Theme::Text, .lines = 2});
    auto* thumb = add<ImageView>({w - ThumbSize, ThumbTop, ThumbSize, ThumbSize});
    if (!item.img_url.isEmpty())
        thumb->setImageWithURL(item.img_url);
    add<Hairline>({0, Height - Hairline::Thickness, w, Hairline::Thickness}, ItemLine);
}

UQPushNewsListCell::UQPushNewsListCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    titleLabel =
        add<Label>({(W - BubbleWidth) / 2, BubbleTop, BubbleWidth, BubbleHeight}, "",
                   TextStyle{.size = Theme::BodySize, .color = Qt::white, .align = Qt::AlignHCenter});
    titleLabel->setBackgroundColor(BubbleColor);
    titleLabel->setCornerRadius(BubbleRadius);
    newsView = add<View>({CardLeft, CardTop, CardWidth, 0});
    newsView->setBackgroundColor(Qt::white);
    newsView->setBorder(BubbleColor, 0.5);
    newsView->setCornerRadius(CardRadius);
}

qreal UQPushNewsListCell::getCellHeight(const UQPushNewsListModel& card)
{
    return cardHeight(card) + CardTop;
}

void UQPushNewsListCell::setModel(const UQPushNewsListModel& card)
{
    model = card;
    titleLabel->setText(card.pushtime);
    newsView->removeAllSubviews();
    newsView->setHeight(cardHeight(card));
    const QList<UQPushNewsDetailModel>& items = card.zixunList;
    for (int index = 0; index < items.size(); ++index) {
        const UQPushNewsDetailModel& item = items[index];
        View* itemView = nullptr;
        if (index == 0) {
            auto* picture = newsView->add<ImageView>({Inset, Inset, ItemWidth, PictureHeight});
            if (!item.img_url.isEmpty())
                picture->setImageWithURL(item.img_url);
            picture->add<View>({0, PictureHeight - StripHeight, ItemWidth, StripHeight})
                ->setBackgroundColor(QColor(0, 0, 0, 204));
            picture->add<Label>({10, CaptionTop, ItemWidth - 20, CaptionHeight}, item.title,
                                TextStyle{.size = Theme::HeadingSize, .color = Qt::white});
            if (items.size() > 1)
                newsView->add<Hairline>(
                    {Inset, Inset + PictureHeight + LineGap, ItemWidth, Hairline::Thickness}, ItemLine);
            itemView = picture;
        } else {
            const qreal top = Inset + PictureHeight + Inset + (index - 1) * UQPushNewsListCellView::Height;
            itemView = newsView->add<UQPushNewsListCellView>(
                Frame{Inset, top, ItemWidth, UQPushNewsListCellView::Height}, item);
        }
        itemView->setAccessibleName(item.title);
        itemView->setOnTap({this, [this, index] { viewDidSelect(index); }});
    }
}

void UQPushNewsListCell::viewDidSelect(int index)
{
    Analytics::event("grjkzxtsxxdj", "个人健康资讯推送信息点击量");
    if (index < model.zixunList.size())
        onSelect(model.zixunList[index]);
}

void UQPushGoodsCell::viewDidSelect(int index)
{
    Analytics::event("News_Store_click", "消息_积分商城_频道点击");
    if (index < model.zixunList.size())
        onSelect(model.zixunList[index]);
}
