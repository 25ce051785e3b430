#include "cards/vip/UQVIPCell.h"

#include "Common/json/Readers.h"
#include "ui/Theme.h"

namespace {

constexpr qreal CardTop = 10;
constexpr qreal Inset = 12;
constexpr qreal PictureSize = 64;
constexpr qreal StatusWidth = 64;
constexpr qreal ButtonWidth = 64;
constexpr qreal ButtonHeight = 28;

bool isTrue(const QJsonObject& order, const QString& key)
{
    return UQstringForKey(order, key) == "1";
}

QString statusOf(const QJsonObject& order)
{
    if (isTrue(order, "is_cancel"))
        return "已取消";
    if (UQstringForKey(order, "order_status") != "1")
        return "待付款";
    return isTrue(order, "is_used") ? "已使用" : "未使用";
}

} // namespace

QString UQVIPCell::buttonTitleOf(const QJsonObject& order)
{
    if (isTrue(order, "is_cancel"))
        return {};
    if (UQstringForKey(order, "order_status") == "0")
        return "付款";
    if (UQstringForKey(order, "pro_type") == "1" && !isTrue(order, "is_used"))
        return "使用";
    return {};
}

UQVIPCell::UQVIPCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Theme::GroupedBackground);
    auto* card = add<View>({Inset, CardTop, bounds().width() - 2 * Inset, bounds().height() - CardTop});
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(4);
    picture =
        card->add<ImageView>({Inset, (card->bounds().height() - PictureSize) / 2, PictureSize, PictureSize});
    picture->setCornerRadius(4);
    const qreal textLeft = picture->right() + Inset;
    const qreal rightEdge = card->bounds().width() - Inset;
    nameLabel = card->add<Label>({textLeft, 12, rightEdge - StatusWidth - textLeft, 22}, QString(),
                                 TextStyle{.size = Theme::HeadingSize, .bold = true});
    statusLabel = card->add<Label>(
        {rightEdge - StatusWidth, 12, StatusWidth, 22}, QString(),
        TextStyle{.size = Theme::FootnoteSize, .color = Theme::Orange, .align = Qt::AlignRight});
    moneyLabel = card->add<Label>({textLeft, 40, rightEdge - ButtonWidth - textLeft, 18}, QString(),
                                  TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});
    dateLabel = card->add<Label>({textLeft, 64, rightEdge - ButtonWidth - textLeft, 16}, QString(),
                                 TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    button = card->add<Button>({rightEdge - ButtonWidth, 56, ButtonWidth, ButtonHeight}, QString(),
                               TextStyle{.size = Theme::BodySize, .color = Qt::white});
    button->setBackgroundColor(Theme::Blue);
    button->setCornerRadius(ButtonHeight / 2);
    button->setOnTap({this, [this] { onButton(button->title()); }});
}

void UQVIPCell::setOrder(const QJsonObject& order)
{
    picture->setImageWithURL(UQstringForKey(order, "score_goods_img"));
    nameLabel->setText(UQstringForKey(order, "score_goods_name"));
    statusLabel->setText(statusOf(order));
    moneyLabel->setText(
        QString("数量：%1    总价：%2元")
            .arg(UQstringForKey(order, "quantity", "1"), UQstringForKey(order, "order_money")));
    const QString created = UQstringForKey(order, "create_time");
    dateLabel->setText(created.isEmpty() ? QString() : "下单时间：" + created);
    const QString title = buttonTitleOf(order);
    button->setTitle(title);
    button->setVisible(!title.isEmpty());
}
