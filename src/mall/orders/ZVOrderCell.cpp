#include "mall/orders/ZVOrderCell.h"

#include "Common/json/Readers.h"
#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/view/Screen.h"
#include "ui/Theme.h"

namespace {

constexpr qreal Gap = 10;
constexpr qreal CardHeight = 110;
constexpr qreal ButtonWidth = 64;
constexpr qreal ButtonHeight = 28;
constexpr QColor GapColor{0xef, 0xef, 0xef};
constexpr QColor NameColor{Theme::SecondaryText};
constexpr QColor LineColor{0xa1, 0x99, 0x99};
constexpr QColor ActiveBlue{Theme::Blue};
constexpr QColor DoneGrey{0x92, 0x92, 0x92};
constexpr QColor CancelGrey{0x72, 0x72, 0x72};
constexpr QColor DateColor{0x57, 0x57, 0x57};
constexpr QSizeF DateSize{134, 18};

enum Cancel { NotCancelled = 0, TradeClosed = 11, Cancelled = 12 };

/// What the order cost: points where they paid for it, else yuan.
QString totalOf(const ZVOrderInfo& order)
{
    if (order.isPaidWithPoints())
        return order.score_goods_score > 0 ? QString::number(order.totalScore()) + "积分" : QString(NoFigure);
    const bool priced = priceCentsOf(order.order_money).has_value();
    return priced ? order.order_money.trimmed() + "元" : QString(NoFigure);
}

} // namespace

UQCrashBaseCell::UQCrashBaseCell(const Frame& frame)
    : View(frame),
      productImageView(add<ImageView>({10, Gap + 14, 72, 38}, Picture(), ContentMode::Fill)),
      productNameLabel(add<Label>({86, Gap + 16, 200, 20}, QString(),
                                  TextStyle{.size = Theme::LeadSize, .color = NameColor})),
      productNumberLabel(add<Label>({86, Gap + 36, 60, 16}, QString(),
                                    TextStyle{.size = Theme::BodySize, .color = LineColor})),
      productSunLabel(add<Label>({158, Gap + 36, 120, 16}, QString(),
                                 TextStyle{.size = Theme::BodySize, .color = LineColor})),
      orderStatusLabel(add<Label>({Screen::Width - 81, Gap + 16, 64, 28}, QString(),
                                  TextStyle{.size = Theme::BodySize, .align = Qt::AlignRight})),
      orderBtn(add<Button>({Screen::Width - 79, Gap + 72, ButtonWidth, ButtonHeight}, "付款",
                           TextStyle{.size = Theme::BodySize, .color = ActiveBlue})),
      cancelOrderBtn(add<Button>({144, Gap + 72, ButtonWidth, ButtonHeight}, "取消订单",
                                 TextStyle{.size = Theme::BodySize, .color = CancelGrey}))
{
    setBackgroundColor(GapColor);
    auto* card = add<View>({0, Gap, Screen::Width, CardHeight});
    card->setBackgroundColor(Qt::white);
    card->lower();
    productImageView->setCornerRadius(6);
    orderBtn->outlined(Qt::black, 4);
    cancelOrderBtn->outlined(CancelGrey, 4);
    add<Hairline>({10, Gap + 64, Screen::Width - 10, Hairline::Thickness});
    add<Hairline>({0, Height - 1, Screen::Width, Hairline::Thickness});
    orderBtn->setOnTap({this, [this] { orderBtnClick(curentRow); }});
    cancelOrderBtn->setOnTap({this, [this] { cancelOrderBtnClick(curentRow); }});
}

void UQCrashBaseCell::showStatus(const QString& text, const QColor& color)
{
    orderStatusLabel->setText(text);
    orderStatusLabel->setTextColor(color);
}

void UQCrashBaseCell::showAction(const QString& title, const QColor& color, bool enabled)
{
    orderBtn->setHidden(title.isEmpty());
    orderBtn->setTitle(title);
    orderBtn->setTitleColor(color);
    orderBtn->outlined(color, 4);
    orderBtn->setEnabled(enabled);
}

qreal UQCrashBaseCell::getCellHeight(const ZVOrderInfo& order)
{
    if (order.is_cancel != NotCancelled)
        return ShortHeight;
    if (!order.is_user)
        return Height;
    return order.order_status == "1" ? ShortHeight : Height;
}

void ZVOrderCell::updateViewBydata(const ZVOrderInfo& order, int row)
{
    productImageView->setImageWithURL(order.score_goods_img, Picture("scorecardprompt"));
    productNameLabel->setText(order.score_goods_name);
    productNumberLabel->setText("数量: " + order.quantity);
    productSunLabel->setText("总价: " + totalOf(order));
    curentRow = row;
    updateButtonStatus(order);
}

void ZVOrderCell::updateButtonStatus(const ZVOrderInfo& order)
{
    if (order.is_cancel == Cancelled || order.is_cancel == TradeClosed) {
        // A cancelled or closed order can no longer be paid.
        showStatus(order.is_cancel == Cancelled ? "已取消" : "交易关闭", DoneGrey);
        showAction({}, DoneGrey, false);
        cancelOrderBtn->hide();
    } else if (order.is_cancel != NotCancelled) {
        showStatus({}, DoneGrey);
        showAction({}, DoneGrey, false);
        cancelOrderBtn->hide();
    } else if (order.order_status == "0") {
        // An order is paid only at a price.
        const bool priced = priceCentsOf(order.order_money).has_value();
        showStatus("等待付款", ActiveBlue);
        showAction("付款", priced ? ActiveBlue : DoneGrey, priced);
        cancelOrderBtn->show();
    } else if (order.is_user) {
        showStatus("已使用", DoneGrey);
        showAction("已使用", DoneGrey, false);
        cancelOrderBtn->hide();
    } else {
        showStatus("已付款", ActiveBlue);
        showAction("使用", ActiveBlue, true);
        cancelOrderBtn->hide();
    }
}

ZVConvertListNewCell::ZVConvertListNewCell(const Frame& frame)
    : UQCrashBaseCell(frame),
      userDateLabel(add<Label>(
          {productNameLabel->left(), productNameLabel->bottom(), DateSize.width(), DateSize.height()},
          QString(), TextStyle{.size = Theme::FootnoteSize, .color = DateColor}))
{
    // The date takes the place of the quantity and the total, and nothing bought with points is cancelled.
    productNumberLabel->hide();
    productSunLabel->hide();
    cancelOrderBtn->hide();
}

void ZVConvertListNewCell::updateViewBydata(const ZVScoreInfo& record, int row)
{
    productImageView->setImageWithURL(record.source_img, Picture("scorecardprompt"));
    productNameLabel->setText(record.source_name);
    curentRow = row;
    userDateLabel->setText(record.modify_time);
    updateButtonStatus(record);
}

void ZVConvertListNewCell::updateButtonStatus(const ZVScoreInfo& record)
{
    if (record.is_used) {
        showAction("已使用", DoneGrey, false);
        showStatus("已使用", DoneGrey);
    } else {
        showAction("使用", ActiveBlue, true);
        showStatus("兑换成功", ActiveBlue);
    }
}
