#include "mall/orders/UQOrdersCell.h"

#include "Common/json/Readers.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal Gap = 8;
constexpr qreal CardHeight = UQOrdersCell::Height - Gap;
constexpr qreal IconSize = 64;
constexpr qreal Inset = 10;
constexpr qreal TextLeft = Screen::SideMargin + IconSize + Inset;
constexpr qreal ButtonWidth = 70;
constexpr qreal ButtonHeight = 28;
constexpr QColor ActionBlue{Theme::Blue};
constexpr QColor PriceRed{0xff, 0x59, 0x59};

} // namespace

QString UQOrdersCell::priceText(const UQOrderModel& order)
{
    if (order.type == 1) {
        const QString paid = order.moneyPaid();
        return paid.isEmpty() ? QString(NoFigure) : "￥ " + paid;
    }
    if (order.type == 2)
        return pointsOf(order.orderScore) ? order.orderScore.trimmed() + "积分" : QString(NoFigure);
    return {};
}

QString UQOrdersCell::finishText(int orderStatus)
{
    if (orderStatus == 1)
        return "订单已完成";
    if (orderStatus == 2)
        return "订单已取消";
    if (orderStatus == 3)
        return "已付款，等待配送";
    return {};
}

UQOrdersCell::UQOrdersCell(const Frame& frame)
    : View(frame),
      card(add<View>({0, Gap, Screen::Width, CardHeight})),
      goodsIcon(card->add<ImageView>({Screen::SideMargin, Inset, IconSize, IconSize}, Picture(),
                                     ContentMode::Fill)),
      goodsNameTextView(
          card->add<Label>({TextLeft, Inset, Screen::Width - TextLeft - Screen::SideMargin, 54}, QString(),
                           TextStyle{.size = Theme::BodySize, .align = Qt::AlignTop, .lines = 3})),
      goodsNumLabel(card->add<Label>({TextLeft, Inset + 48, 80, 16}, QString(),
                                     TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText})),
      goodsPriceLabel(card->add<Label>(
          {Screen::Width / 2, Inset + 48, Screen::Width / 2 - Screen::SideMargin, 16}, QString(),
          TextStyle{.size = Theme::BodySize, .color = PriceRed, .align = Qt::AlignRight})),
      orderCancelButton(card->add<Button>({Screen::Width - Screen::SideMargin - 2 * ButtonWidth - Inset,
                                           CardHeight - ButtonHeight - 6, ButtonWidth, ButtonHeight},
                                          "取消订单",
                                          TextStyle{.size = Theme::FootnoteSize, .color = ActionBlue})),
      payButton(card->add<Button>({Screen::Width - Screen::SideMargin - ButtonWidth,
                                   CardHeight - ButtonHeight - 6, ButtonWidth, ButtonHeight},
                                  "付款", TextStyle{.size = Theme::FootnoteSize, .color = Qt::white})),
      orderFinishView(card->add<View>({0, CardHeight - ButtonHeight - 12, Screen::Width, ButtonHeight + 12})),
      labelForFinish(orderFinishView->add<Label>(
          {Screen::SideMargin, 0, Screen::Width - 2 * Screen::SideMargin, ButtonHeight + 8}, QString(),
          TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .align = Qt::AlignRight}))
{
    setBackgroundColor(Theme::GroupedBackground);
    card->setBackgroundColor(Qt::white);
    card->add<Hairline>(
        {Screen::SideMargin, Inset + IconSize + 6, Screen::Width - Screen::SideMargin, Hairline::Thickness});
    orderCancelButton->outlined(ActionBlue, 2);
    payButton->filled(ActionBlue, 2);
    orderFinishView->setBackgroundColor(Qt::white);
    orderCancelButton->setOnTap({this, [this] { clickCancelButton(orderInfo); }});
    payButton->setOnTap({this, [this] { clickPayButton(orderInfo); }});
}

void UQOrdersCell::initCell(const UQOrderModel& order, bool isPay)
{
    orderInfo = order;
    goodsNameTextView->setText(order.goodsName);
    goodsNumLabel->setText("x " + order.goodsNum);
    goodsPriceLabel->setText(priceText(order));
    labelForFinish->setText(finishText(order.orderStatus));
    orderFinishView->setHidden(!isPay);
    // Only an unpaid order, shown as one, can be paid or cancelled; it is paid only at a price.
    const bool open = !isPay && order.orderStatus != 2;
    const bool payable = open && !order.moneyPaid().isEmpty();
    orderCancelButton->setHidden(!open);
    payButton->setHidden(!payable);
    payButton->setEnabled(payable);
    goodsIcon->setImageWithURL(order.imageUrl.toString(),
                               ComponentsFactory::drawOriginalWhiteImage(goodsIcon->frame().size()));
}
