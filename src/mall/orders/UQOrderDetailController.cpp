#include "mall/orders/UQOrderDetailController.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "api/PointsShopCalls.h"
#include "mall/orders/UQOrdersCell.h"
#include "mall/orders/UQUnPayOrderTitleView.h"
#include "platform/controls/Alert.h"
#include "platform/controls/ImageView.h"
#include "platform/device/Outside.h"
#include "platform/scroll/ScrollView.h"
#include "routes/WalletRoutes.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal TopHeight = 70;
constexpr qreal Gap = 8;
constexpr qreal RowHeight = 44;
constexpr qreal LineHeight = 22;
constexpr qreal IconSize = 36;
constexpr qreal BottomHeight = 50;
constexpr qreal ActionWidth = 90;
constexpr qreal PayWidth = 180;
constexpr qreal CopyWidth = 50;
constexpr QColor PriceRed{0xff, 0x59, 0x59};
constexpr QColor ActionBlue{Theme::Blue};
const TextStyle Body{.size = Theme::BodySize};
const TextStyle Minor{.size = Theme::FootnoteSize, .color = Theme::SecondaryText};
/// A long delivery address wraps instead of losing its end.
const TextStyle AddressText{.size = Theme::FootnoteSize, .color = Theme::SecondaryText, .lines = 3};
constexpr qreal AddressWidth = Screen::Width - 2 * Screen::SideMargin;

/// Paid goods that are sent to an address wait for their delivery before the order is complete.
enum Status { Unpaid = 0, Completed = 1, Cancelled = 2, AwaitingDelivery = 3 };

View* addBlock(View* parent, qreal height)
{
    auto* block = parent->add<View>({0, 0, Screen::Width, height});
    block->setBackgroundColor(Qt::white);
    return block;
}

/// Whole seconds, rounded up, from now until then.
qint64 secondsUntil(const QDateTime& then)
{
    const qint64 milliseconds = Clock::now().msecsTo(then);
    return milliseconds <= 0 ? 0 : (milliseconds + 999) / 1000;
}

} // namespace

QString UQOrderDetailController::payTitle(qint64 seconds)
{
    return QString("去支付(还剩%1分%2秒)").arg(seconds / 60).arg(seconds % 60);
}

void UQOrderDetailController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("订单详情");
    setBackgroundColor(Theme::GroupedBackground);

    scrollView = add<ScrollView>(Screen::BelowNavBar);
    topView = addBlock(scrollView, TopHeight);
    topView->setBackgroundColor(Theme::Blue);
    orderIcon = topView->add<ImageView>({Screen::SideMargin, (TopHeight - IconSize) / 2, IconSize, IconSize});
    orderTitleLabel =
        topView->add<Label>({Screen::SideMargin + IconSize + 12, 0, 250, TopHeight}, QString(),
                            TextStyle{.size = Theme::LargeSize, .color = Qt::white, .bold = true});
    unpayInfoView = topView->add<UQUnPayOrderTitleView>({0, 0, Screen::Width, TopHeight});
    unpayInfoView->contentLabel->setText("逾期未支付订单将自动取消");
    unpayInfoView->hide();

    addressView = addBlock(scrollView, 2 * LineHeight + 16);
    userInfoLabel = addressView->add<Label>(
        {Screen::SideMargin, 8, Screen::Width - 2 * Screen::SideMargin, LineHeight}, QString(), Body);
    addressInfoLabel = addressView->add<Label>({Screen::SideMargin, 8 + LineHeight, AddressWidth, LineHeight},
                                               QString(), AddressText);

    goodsView = addBlock(scrollView, RowHeight);
    goodsNameLabel =
        goodsView->add<Label>({Screen::SideMargin, 0, Screen::Width / 2, RowHeight}, QString(), Body);
    goodsInfoLabel = goodsView->add<Label>(
        {Screen::Width / 2, 0, Screen::Width / 2 - Screen::SideMargin, RowHeight}, QString(),
        TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText, .align = Qt::AlignRight});
    goodsView->setOnTap({this, [this] {
                             if (orderDetail)
                                 routes::push(routes::Goods{.goodsId = orderDetail->scoreGoodsId});
                         }});

    row2View = addBlock(scrollView, RowHeight);
    pointInfoLabel = row2View->add<Label>({Screen::SideMargin, 0, 240, RowHeight}, QString(), Minor);
    pointMoneyLabel = row2View->add<Label>(
        {Screen::Width / 2, 0, Screen::Width / 2 - Screen::SideMargin, RowHeight}, QString(),
        TextStyle{.size = Theme::BodySize, .color = PriceRed, .align = Qt::AlignRight});
    row2View->add<Hairline>({Screen::SideMargin, 0, Screen::Width, Hairline::Thickness});

    totalView = addBlock(scrollView, RowHeight);
    totalView->add<Label>({Screen::SideMargin, 0, 100, RowHeight}, "实付款", Body);
    totalPriceLabel = totalView->add<Label>(
        {Screen::Width / 2, 0, Screen::Width / 2 - Screen::SideMargin, RowHeight}, QString(),
        TextStyle{.size = Theme::LeadSize, .color = PriceRed, .bold = true, .align = Qt::AlignRight});
    totalView->add<Hairline>({Screen::SideMargin, 0, Screen::Width, Hairline::Thickness});

    row4View = addBlock(scrollView, 0);
    for (int line = 0; line < 5; ++line)
        orderLines.append(
            row4View->add<Label>({Screen::SideMargin, 8 + line * LineHeight,
                                  Screen::Width - 2 * Screen::SideMargin - CopyWidth, LineHeight},
                                 QString(), Minor));
    const auto copyButton = [this](qreal top, Copied what) {
        auto* button =
            row4View->add<Button>({Screen::Width - Screen::SideMargin - CopyWidth, top + 2, CopyWidth, 20},
                                  "复制", TextStyle{.size = Theme::CaptionSize, .color = ActionBlue});
        button->outlined(ActionBlue, 3);
        button->setOnTap({this, [this, what] { copy(what); }});
        button->hide();
        return button;
    };
    buttonForCopy = copyButton(8 + LineHeight, Copied::Code);
    buttonForCopyPwd = copyButton(8 + 2 * LineHeight, Copied::Password);

    payView = add<View>({0, Screen::Height - BottomHeight, Screen::Width, BottomHeight});
    payView->setBackgroundColor(Qt::white);
    payView->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness});
    auto* cancelButton = payView->add<Button>(
        {Screen::Width - Screen::SideMargin - PayWidth - Gap - ActionWidth, 10, ActionWidth, 30}, "取消订单",
        TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});
    cancelButton->outlined(Theme::HintText, 4);
    cancelButton->setOnTap({this, &UQOrderDetailController::cancelOrder});
    payButton = payView->add<Button>({Screen::Width - Screen::SideMargin - PayWidth, 10, PayWidth, 30},
                                     "去支付", TextStyle{.size = Theme::FootnoteSize, .color = Qt::white});
    payButton->filled(ActionBlue, 4);
    payButton->setOnTap({this, &UQOrderDetailController::pay});
    payView->hide();

    for (View* block : {addressView, goodsView, row2View, totalView, row4View})
        block->hide();
    Notifications::OrderStatusDidChanged.observe({this, [this](const QString& orderId) {
                                                      if (orderDetail && orderId == orderDetail->orderid)
                                                          stop();
                                                  }});
    downOrderDetail();
}

void UQOrderDetailController::didLeaveStack()
{
    ZVSuperViewController::didLeaveStack();
    stop();
}

void UQOrderDetailController::downOrderDetail()
{
    showLoadingView();
    UQMyOrdersRequest::getOrderDetail(recordId,
                                      {this,
                                       [this](UQOrderDetailModel detail) {
                                           removeLoadingView();
                                           clearFilaseView();
                                           detail.orderScore = QString::number(intOf(detail.orderScore));
                                           orderDetail = detail;
                                           initTitleView();
                                           initOrderDetailInfo();
                                           const qint64 seconds = intOf(detail.surplusTime);
                                           if (seconds > 0 && intOf(detail.orderStatus) == Unpaid)
                                               showCountDownView(seconds);
                                       }},
                                      {this, [this](const RequestError& error) {
                                           removeLoadingView();
                                           loadFilaseView(error);
                                       }});
}

void UQOrderDetailController::reLoadView()
{
    clearFilaseView();
    downOrderDetail();
}

void UQOrderDetailController::initTitleView()
{
    switch (intOf(orderDetail->orderStatus)) {
    case Unpaid:
        orderIcon->setPicture("order_state_unpaid");
        orderTitleLabel->setText("订单待支付");
        payView->show();
        break;
    case Completed:
        orderIcon->setPicture("order_state_done");
        orderTitleLabel->setText("订单已完成");
        payView->hide();
        break;
    case Cancelled:
        orderIcon->setPicture("order_state_cancelled");
        orderTitleLabel->setText("订单已取消");
        payView->hide();
        break;
    case AwaitingDelivery:
        orderIcon->setPicture("order_state_delivering");
        orderTitleLabel->setText(UQOrdersCell::finishText(AwaitingDelivery));
        payView->hide();
        break;
    default:
        break;
    }
    layOut();
}

void UQOrderDetailController::initOrderDetailInfo()
{
    const UQOrderDetailModel& detail = *orderDetail;
    addressView->setHidden(!detail.isShowAddressInfo());
    userInfoLabel->setText("收货人：" + detail.getUserNameAndPhone());
    addressInfoLabel->setText(detail.getAddressString());
    const qreal addressHeight =
        std::max(LineHeight, textSize(detail.getAddressString(), AddressText, AddressWidth).height() + 3);
    addressInfoLabel->setHeight(addressHeight);
    addressView->setHeight(addressInfoLabel->bottom() + 8);

    const int quantity = intOf(detail.quantity);
    goodsView->show();
    totalView->show();
    row2View->setHidden(detail.type != 3);
    if (detail.type == 1) {
        goodsInfoLabel->setText(QString("x %1    %2积分").arg(quantity).arg(detail.orderScore));
        totalPriceLabel->setText(detail.orderScore + "积分");
    } else {
        goodsInfoLabel->setText(QString("x %1    ￥%2").arg(quantity).arg(detail.totalPrice));
        totalPriceLabel->setText("￥" + detail.orderMoney);
    }
    if (detail.type == 3) {
        if (doubleOf(detail.favorable) != 0) {
            pointInfoLabel->setText(detail.favorableDesc);
            pointMoneyLabel->setText("-￥" + detail.favorable);
        } else {
            pointInfoLabel->setText(
                QString("%1积分抵扣%2元").arg(detail.deductibleScore, detail.deductibleMoney));
            pointMoneyLabel->setText("-￥" + detail.deductibleMoney);
        }
    }

    // The name and the number are shown whatever the kind of goods.
    goodsNameLabel->setText(detail.scoreGoodsName);
    QStringList lines{"订单号：" + detail.orderid};
    const bool coupon = detail.proType == 4;
    const bool card = detail.proType == 5;
    const OrderCard first = detail.firstCard();
    if (coupon)
        lines << "券码：" + first.card_word;
    if (card)
        lines << "卡号：" + first.card_num << "密码：" + first.password;
    lines << "下单时间：" + detail.orderTime;
    if (coupon || card)
        lines << "有效期至：" + detail.validityTime;
    for (int index = 0; index < orderLines.size(); ++index)
        orderLines[index]->setText(lines.value(index));
    buttonForCopy->setHidden(!coupon && !card);
    buttonForCopyPwd->setHidden(!card);
    row4View->setHeight(16 + lines.size() * LineHeight);
    row4View->show();
    layOut();
}

void UQOrderDetailController::layOut()
{
    qreal y = 0;
    for (View* block : {topView, addressView, goodsView, row2View, totalView, row4View}) {
        if (block->isHidden())
            continue;
        block->setTop(y);
        y = block->bottom() + (block == goodsView || block == row2View ? 0 : Gap);
    }
    scrollView->setHeight(Screen::Height - Screen::NavBarHeight - (payView->isHidden() ? 0 : BottomHeight));
    scrollView->setContentHeight(y);
}

void UQOrderDetailController::showCountDownView(qint64 seconds)
{
    deadline = Clock::now().addSecs(seconds);
    unpayInfoView->show();
    payButton->setTitle(payTitle(seconds));
    timer.repeat(1s, {this, &UQOrderDetailController::downCount});
}

void UQOrderDetailController::downCount()
{
    const qint64 left = secondsUntil(deadline);
    if (left <= 0)
        return expire();
    payButton->setTitle(payTitle(left));
}

void UQOrderDetailController::expire()
{
    stop();
    unpayInfoView->hide();
    orderDetail->orderStatus = QString::number(Cancelled);
    initTitleView();
    Notifications::OrderStatusDidChanged.post(orderDetail->orderid);
}

void UQOrderDetailController::stop()
{
    timer.stop();
}

void UQOrderDetailController::cancelOrder()
{
    const auto cancel = [this] {
        showLoadingView();
        UQMyOrdersRequest::cancelOrder(recordId,
                                       {this,
                                        [this] {
                                            removeLoadingView();
                                            expire();
                                        }},
                                       {this, [this](const RequestError& error) {
                                            removeLoadingView();
                                            showNetworkErrorMsg(error);
                                        }});
    };
    showAlert({}, "是否取消该订单", {AlertAction::cancel("否"), {"是", {this, cancel}}});
}

void UQOrderDetailController::pay()
{
    if (!orderDetail)
        return;
    routes::push(routes::OnlinePay{.orderId = orderDetail->orderid,
                                   .goodsId = orderDetail->scoreGoodsId,
                                   .goodsName = orderDetail->scoreGoodsName,
                                   .totalCents = centsOf(orderDetail->orderMoney)});
}

void UQOrderDetailController::copy(Copied what)
{
    if (!orderDetail || orderDetail->cardList.isEmpty())
        return;
    const OrderCard first = orderDetail->firstCard();
    const QString text = what == Copied::Password    ? first.password
                         : orderDetail->proType == 4 ? first.card_word
                                                     : first.card_num;
    Device::copyToClipboard(text);
    toast("已复制");
}
