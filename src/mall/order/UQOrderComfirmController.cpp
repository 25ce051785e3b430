#include "mall/order/UQOrderComfirmController.h"

#include "Common/json/Readers.h"
#include "api/PointsShopCalls.h"
#include "mall/order/OrderConfirmRows.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ScrollView.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "services/PublicStatistics.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal RowHeight = 50;
constexpr qreal Gap = 8;
constexpr qreal BottomHeight = 50;
constexpr qreal CommitWidth = 120;
constexpr QColor PriceRed{0xff, 0x59, 0x59};

/// An amount as a plain number of yuan, as the server writes its prices: "50", "45.5", "0".
QString numberText(qint64 cents)
{
    QString text = yuanText(cents);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

/// The order's record as the result page takes it: the server writes "0" for an order paid in money.
UQVIPModel paidInMoney(UQVIPModel vip)
{
    if (vip.order_type == "0")
        vip.order_type = "money";
    return vip;
}

/// The server has the order, or may have it, but not told the page what to pay.
void showUnconfirmed(const QString& title)
{
    routes::push(routes::PayResult{
        .unconfirmed = routes::Unconfirmed{.title = title, .note = "请在“我的订单”中查看订单状态"}});
}

} // namespace

UQOrderComfirmController::Sums UQOrderComfirmController::sums(const UQOrderComfirmModel& info, int quantity,
                                                              bool deduction)
{
    Sums sums;
    sums.points = timesQuantity(info.goodsScore, quantity);
    sums.priceCents = timesQuantity(info.goodsMoneyCents, quantity);
    const qint64 deducted = deduction ? std::max<qint64>(info.deductibleMoneyCents, 0) : 0;
    sums.totalCents = sums.priceCents <= deducted ? 0 : sums.priceCents - deducted;
    return sums;
}

void UQOrderComfirmController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("订单确认");
    setBackgroundColor(Theme::GroupedBackground);

    scrollView = add<ScrollView>(
        {0, Screen::NavBarHeight, Screen::Width, Screen::Height - Screen::NavBarHeight - BottomHeight});
    addressCell = scrollView->add<UQOrderComfirmAddressCell>({0, 0, Screen::Width, RowHeight});
    nonAddressCell = scrollView->add<UQOrderComfirmNonAddressCell>({0, 0, Screen::Width, RowHeight});
    for (View* row : std::initializer_list<View*>{addressCell, nonAddressCell})
        row->setOnTap({this, &UQOrderComfirmController::chooseAddress});

    for (int line = 0; line < 3; ++line)
        contentCells.append(scrollView->add<UQOrderComfirmContentCell>({0, 0, Screen::Width, RowHeight}));
    contentCells[1]->titleLabel->setText("数量");
    contentCells[2]->titleLabel->setText("总价");
    contentCells[2]->lineView->hide();

    pointsContentCell = scrollView->add<UQOrderComfirmContentCell>({0, 0, Screen::Width, RowHeight});
    pointsContentCell->titleLabel->setText("积分");
    pointsContentCell->lineView->hide();
    pointsCell = scrollView->add<UQOrderComfirmPointsCell>({0, 0, Screen::Width, RowHeight});
    pointsCell->setOnTap({this, &UQOrderComfirmController::switchDeduction});
    pointsContentCell->setHidden(!order.isPayWithPoints);
    pointsCell->setHidden(order.isPayWithPoints);

    getMorePoints = scrollView->add<UQGetMorePoints>({0, 0, Screen::Width, RowHeight});
    getMorePoints->getMorePoints = {this, [] { routes::push(routes::EarnPoints{}); }};
    getMorePoints->hide();

    auto* bottom = add<View>({0, Screen::Height - BottomHeight, Screen::Width, BottomHeight});
    bottom->setBackgroundColor(Qt::white);
    bottom->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness});
    totalPriceLabel = bottom->add<Label>(
        {Screen::SideMargin, 0, Screen::Width - CommitWidth - 2 * Screen::SideMargin, BottomHeight},
        QString(), TextStyle{.size = Theme::LeadSize, .color = PriceRed});
    commitButton = bottom->add<Button>({Screen::Width - CommitWidth, 0, CommitWidth, BottomHeight},
                                       "提交订单", Theme::ActionTitle);
    commitButton->filled(Theme::Orange);
    commitButton->setBackgroundPicture(Picture("order_commit_off"), Button::Disabled);
    commitButton->setOnTap({this, &UQOrderComfirmController::commitOrder});
    commitButton->setEnabled(false);

    showInfo();
    if (order.isNeedAddressInfo)
        downloadDefaultAddressInfo();
}

void UQOrderComfirmController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    downloadConfirmInfo();
    PublicStatistics::beginLogPageView(StatisticsArea::Shop, "22");
}

void UQOrderComfirmController::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    PublicStatistics::endLogPageView(StatisticsArea::Shop, "22");
}

void UQOrderComfirmController::downloadDefaultAddressInfo()
{
    UQPointsShopRequest::getDefaultAddress({this,
                                            [this](const std::optional<UQAddressModel>& address) {
                                                // One chosen meanwhile stays.
                                                if (address && !addressInfo) {
                                                    addressInfo = address;
                                                    showInfo();
                                                }
                                            }},
                                           {});
}

void UQOrderComfirmController::downloadConfirmInfo()
{
    const QObject* asked = confirmRequest.renew();
    showLoading({}, this);
    UQPointsShopRequest::getOrderConfirmInfo(order.goodsId,
                                             {asked,
                                              [this](const UQOrderComfirmModel& info) {
                                                  hideAllHuds(this);
                                                  commitButton->setEnabled(true);
                                                  orderComfirmInfo = info;
                                                  if (!hasEnoughPoints())
                                                      isDeduction = false;
                                                  showInfo();
                                              }},
                                             {asked, [this] { hideAllHuds(this); }});
}

bool UQOrderComfirmController::hasEnoughPoints() const
{
    if (!orderComfirmInfo)
        return true;
    const UQOrderComfirmModel& info = *orderComfirmInfo;
    const qint64 needed =
        order.isPayWithPoints ? sums(info, order.goodsNum, false).points : info.deductibleScore;
    return info.userScore >= needed;
}

void UQOrderComfirmController::showInfo()
{
    const UQOrderComfirmModel info = orderComfirmInfo.value_or(UQOrderComfirmModel{});
    const Sums sum = sums(info, order.goodsNum, isDeduction);

    if (addressInfo)
        addressCell->show(*addressInfo);
    addressCell->setHidden(!order.isNeedAddressInfo || !addressInfo);
    nonAddressCell->setHidden(!order.isNeedAddressInfo || addressInfo);

    contentCells[0]->titleLabel->setText(info.goodsName);
    contentCells[1]->valueLabel->setText(QString("x %1").arg(order.goodsNum));
    if (order.isPayWithPoints) {
        contentCells[0]->valueLabel->setText(QString("%1积分").arg(info.goodsScore));
        contentCells[2]->valueLabel->setText(QString("%1积分").arg(sum.points));
        pointsContentCell->valueLabel->setText(QString("剩余 %1积分").arg(info.userScore));
        totalPriceLabel->setText(QString("总计 %1积分").arg(sum.points));
    } else {
        contentCells[0]->valueLabel->setText("￥ " + info.goodsMoney);
        contentCells[2]->valueLabel->setText("￥ " + numberText(sum.priceCents));
        pointsCell->titleLabel->setText(
            QString("可用%1积分抵扣%2元").arg(info.deductibleScore).arg(info.deductibleMoney));
        pointsCell->contenLabel->setText(QString("剩余%1积分").arg(info.userScore));
        pointsCell->icon->setPicture(!hasEnoughPoints() ? "pointDisable"
                                     : isDeduction      ? "pointSelect"
                                                        : "pointUnSelect");
        totalPriceLabel->setText("总计 ￥ " + numberText(sum.totalCents));
    }
    totalPriceLabel->emphasize(0, 2, {.color = Theme::Text});
    getMorePoints->setHidden(!orderComfirmInfo || hasEnoughPoints());
    layOut();
}

void UQOrderComfirmController::layOut()
{
    qreal y = Gap;
    if (order.isNeedAddressInfo) {
        View* row = addressInfo ? static_cast<View*>(addressCell) : nonAddressCell;
        row->setFrame({0, y, Screen::Width,
                       addressInfo ? UQOrderComfirmAddressCell::heightFor(*addressInfo) : RowHeight});
        y = row->bottom() + Gap;
    }
    for (UQOrderComfirmContentCell* cell : contentCells) {
        cell->setTop(y);
        y = cell->bottom();
    }
    y += Gap;
    View* points = order.isPayWithPoints ? static_cast<View*>(pointsContentCell) : pointsCell;
    points->setTop(y);
    y = points->bottom();
    getMorePoints->setTop(y);
    if (!getMorePoints->isHidden())
        y = getMorePoints->bottom();
    scrollView->setContentHeight(y + Gap);
}

void UQOrderComfirmController::switchDeduction()
{
    if (!hasEnoughPoints())
        return toast("您的积分不足");
    isDeduction = !isDeduction;
    showInfo();
}

void UQOrderComfirmController::chooseAddress()
{
    routes::push(routes::ChooseAddress{.addressId = addressInfo ? intOf(addressInfo->addressid) : 0,
                                       .didSelecteAddress = {this, [this](const UQAddressModel& address) {
                                                                 addressInfo = address;
                                                                 showInfo();
                                                             }}});
}

void UQOrderComfirmController::commitOrder()
{
    Analytics::event("jfsctjdddj", "积分商城“提交订单”点击量");
    if (order.isNeedAddressInfo && !addressInfo)
        return toast("请填写地址信息");
    if (!orderComfirmInfo)
        return;
    const UQOrderComfirmModel& info = *orderComfirmInfo;
    const auto confirmThen = [](qint64 points, Action then) {
        showAlert({}, QString("确定%1积分兑换").arg(points), {AlertAction::cancel("取消"), {"确定", then}});
    };
    if (!order.isPayWithPoints && !centsOfAmount(info.goodsMoney))
        return toast("商品价格有误，暂不能购买");
    if (order.isPayWithPoints) {
        if (!hasEnoughPoints())
            return toast("您的积分不足");
        return confirmThen(sums(info, order.goodsNum, false).points,
                           {this, &UQOrderComfirmController::commitOrderForPoints});
    }
    // Nothing left to pay: the points pay for everything, so the user confirms that.
    if (isDeduction && sums(info, order.goodsNum, true).totalCents == 0)
        return confirmThen(info.deductibleScore, {this, &UQOrderComfirmController::pay});
    pay();
}

UQPointsShopRequest::GoodsOrder UQOrderComfirmController::goodsOrder() const
{
    UQPointsShopRequest::GoodsOrder goods{.goodsId = order.goodsId, .quantity = order.goodsNum};
    if (order.isNeedAddressInfo && addressInfo)
        goods.addressId = addressInfo->idText();
    return goods;
}

void UQOrderComfirmController::commitOrderForPoints()
{
    if (!hasEnoughPoints())
        return toast("您的积分不足");
    showLoading({}, this);
    // The points may be taken: the page stays until the answer says what became of the exchange.
    holdPage(true);
    UQPointsShopRequest::commitOrderForPoints(
        goodsOrder(),
        {this,
         [this](const UQOrderResultForPoints& result, const UQVIPModel& vip) {
             hideAllHuds(this);
             holdPage(false);
             // A success that does not say what it cost is no word of what was exchanged.
             if (!result.points())
                 return showUnconfirmed("兑换未能确认");
             routes::push(routes::PayResult{
                 .vipInfo = paidInMoney(vip), .pointResult = result, .isPayWithPoints = true});
         }},
        {this, [this](const RequestError& error) {
             failed(error, "兑换未能确认", routes::PayResult{.isPayWithPoints = true});
         }});
}

void UQOrderComfirmController::pay()
{
    showLoading({}, this);
    // The order may be made: the page stays until the answer, so that its payment or result opens.
    holdPage(true);
    const int category = orderComfirmInfo ? orderComfirmInfo->category : 0;
    const qint64 deductibleScore = orderComfirmInfo ? orderComfirmInfo->deductibleScore : 0;
    const bool allByPoints =
        orderComfirmInfo && isDeduction && sums(*orderComfirmInfo, order.goodsNum, true).totalCents == 0;
    // Points that were to pay for everything failed as an exchange does; any other order as a payment.
    const routes::PayResult failure{.isAllPayWithPoints = allByPoints, .isSuccess = false};
    UQPointsShopRequest::commitOrder(
        goodsOrder(), isDeduction,
        {this,
         [this, category, deductibleScore](const UQOrderResult& result, const UQVIPModel& record) {
             hideAllHuds(this);
             holdPage(false);
             const UQVIPModel vip = paidInMoney(record);
             const UQOrderResultForPoints pointResult{.proType = category};
             // Only a total that says nothing is left to pay means that points paid for everything.
             const std::optional<qint64> total = result.totalCents();
             if (!total)
                 return showUnconfirmed("订单金额有误");
             if (*total != 0) {
                 return routes::push(routes::OnlinePay{.orderId = result.orderId,
                                                       .goodsId = order.goodsId,
                                                       .goodsName = result.goodsName,
                                                       .totalCents = *total,
                                                       .vipInfo = vip,
                                                       .pointResult = pointResult});
             }
             routes::push(routes::PayResult{.vipInfo = vip,
                                            .pointResult = pointResult,
                                            .pointsNum = QString::number(deductibleScore),
                                            .isAllPayWithPoints = true,
                                            .isSuccess = true});
         }},
        {this, [this, failure](const RequestError& error) { failed(error, "订单未能确认", failure); }});
}

void UQOrderComfirmController::failed(const RequestError& error, const QString& unconfirmed,
                                      const routes::PayResult& failure)
{
    hideAllHuds(this);
    holdPage(false);
    if (error.code != UQPointsShopRequest::SubmitFailed || error.isRefusal())
        return toast(error.description.isEmpty() ? error.message() : error.description);
    // The answer was lost: the server may well have made the order, or taken the points.
    if (error.mayHaveBeenDone())
        return showUnconfirmed(unconfirmed);
    // The server answered with a status of its own, and made nothing.
    routes::push(failure);
}
