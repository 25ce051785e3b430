#include "mall/order/UQOrderComfirmController.h"

#include "Common/text/Measuring.h"
#include "api/PointsShopCalls.h"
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
constexpr qreal SwitchSize = 22;
constexpr qreal AddressFontSize = 9;
constexpr qreal AddressTextWidth = Screen::Width - 81;
constexpr int AddressLines = 3;
constexpr QColor PriceRed{0xff, 0x59, 0x59};
const TextStyle RowTitle{.size = Theme::BodySize};
const TextStyle RowValue{.size = Theme::BodySize, .color = Theme::SecondaryText, .align = Qt::AlignRight};

View* addRow(View* parent, qreal top)
{
    auto* row = parent->add<View>({0, top, Screen::Width, RowHeight});
    row->setBackgroundColor(Qt::white);
    return row;
}

/// A line of the order: its title at the left, its value at the right, with a rule below when it is not
/// the last.
std::pair<Label*, Label*> addLine(View* parent, qreal top, bool ruled)
{
    View* row = addRow(parent, top);
    auto* title = row->add<Label>({Screen::SideMargin, 0, 200, RowHeight}, QString(), RowTitle);
    auto* value = row->add<Label>({Screen::Width / 2, 0, Screen::Width / 2 - Screen::SideMargin, RowHeight},
                                  QString(), RowValue);
    if (ruled)
        row->add<Hairline>(
            {Screen::SideMargin, RowHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness});
    return {title, value};
}

} // namespace

UQOrderComfirmController::Sums UQOrderComfirmController::sums(const UQOrderComfirmModel& info, int quantity,
                                                              bool deduction)
{
    Sums sums;
    sums.points = info.goodsScore * quantity;
    sums.priceCents = info.goodsMoneyCents * quantity;
    sums.totalCents = std::max<qint64>(sums.priceCents - (deduction ? info.deductibleMoneyCents : 0), 0);
    return sums;
}

void UQOrderComfirmController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("订单确认");
    setBackgroundColor(Theme::GroupedBackground);

    scrollView = add<ScrollView>(
        {0, Screen::NavBarHeight, Screen::Width, Screen::Height - Screen::NavBarHeight - BottomHeight});
    addressRow = addRow(scrollView, 0);
    addressRow->add<ImageView>({Screen::SideMargin, (RowHeight - 20) / 2, 20, 20}, Picture("order_address"));
    addressTitleLabel = addressRow->add<Label>({45, 10, Screen::Width - 81, 20}, QString(), RowTitle);
    addressContentLabel = addressRow->add<Label>({45, 30, AddressTextWidth, 0}, QString(),
                                                 TextStyle{.size = AddressFontSize,
                                                           .color = Theme::SecondaryText,
                                                           .align = Qt::AlignTop,
                                                           .lines = AddressLines});
    noAddressLabel = addressRow->add<Label>({45, 0, 250, RowHeight}, "请选择收货地址",
                                            TextStyle{.size = Theme::BodySize, .color = Theme::HintText});
    addressRow->add<ImageView>({Screen::Width - 28, (RowHeight - 14) / 2, 14, 14}, Picture("order_arrow"));
    addressRow->setOnTap({this, &UQOrderComfirmController::chooseAddress});
    addressRow->setHidden(!order.isNeedAddressInfo);

    contentRows = scrollView->add<View>({0, 0, Screen::Width, 3 * RowHeight});
    std::tie(goodsNameLabel, unitPriceLabel) = addLine(contentRows, 0, true);
    goodsNameLabel->setWidth(Screen::Width / 2);
    Label* quantityTitle;
    std::tie(quantityTitle, quantityLabel) = addLine(contentRows, RowHeight, true);
    quantityTitle->setText("数量");
    Label* priceTitle;
    std::tie(priceTitle, priceLabel) = addLine(contentRows, 2 * RowHeight, false);
    priceTitle->setText("总价");

    pointsRow = addRow(scrollView, 0);
    pointsTitleLabel = pointsRow->add<Label>({Screen::SideMargin, 0, 220, RowHeight}, QString(), RowTitle);
    pointsValueLabel = pointsRow->add<Label>(
        {Screen::Width / 2, 0,
         Screen::Width / 2 - Screen::SideMargin - (order.isPayWithPoints ? 0 : SwitchSize + 8), RowHeight},
        QString(), RowValue);
    switchIcon = pointsRow->add<ImageView>({Screen::Width - Screen::SideMargin - SwitchSize,
                                            (RowHeight - SwitchSize) / 2, SwitchSize, SwitchSize});
    switchIcon->setHidden(order.isPayWithPoints);
    if (!order.isPayWithPoints)
        pointsRow->setOnTap({this, &UQOrderComfirmController::switchDeduction});

    getMorePoints = scrollView->add<View>({0, 0, Screen::Width, RowHeight});
    getMorePoints->add<Label>({Screen::SideMargin, 0, 200, RowHeight}, "积分不够？做任务赚积分",
                              TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});
    auto* earn = getMorePoints->add<Button>({Screen::Width - Screen::SideMargin - 80, 10, 80, 30}, "去赚积分",
                                            TextStyle{.size = Theme::FootnoteSize, .color = Theme::Orange});
    earn->outlined(Theme::Orange, 15);
    earn->setOnTap({this, [] { routes::push(routes::EarnPoints{}); }});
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

    if (addressInfo) {
        addressTitleLabel->setText(addressInfo->name + " " + addressInfo->phone);
        addressContentLabel->setText(addressInfo->getAddressString());
    }
    addressTitleLabel->setHidden(!addressInfo);
    addressContentLabel->setHidden(!addressInfo);
    noAddressLabel->setHidden(bool(addressInfo));

    goodsNameLabel->setText(info.goodsName);
    quantityLabel->setText(QString("x %1").arg(order.goodsNum));
    if (order.isPayWithPoints) {
        unitPriceLabel->setText(QString("%1积分").arg(info.goodsScore));
        priceLabel->setText(QString("%1积分").arg(sum.points));
        pointsTitleLabel->setText("积分");
        pointsValueLabel->setText(QString("剩余 %1积分").arg(info.userScore));
        totalPriceLabel->setText(QString("总计 %1积分").arg(sum.points));
    } else {
        unitPriceLabel->setText("￥ " + info.goodsMoney);
        priceLabel->setText("￥ " + yuanText(sum.priceCents));
        pointsTitleLabel->setText(
            QString("可用%1积分抵扣%2元").arg(info.deductibleScore).arg(info.deductibleMoney));
        pointsValueLabel->setText(QString("剩余%1积分").arg(info.userScore));
        switchIcon->setPicture(!hasEnoughPoints() ? "pointDisable"
                               : isDeduction      ? "pointSelect"
                                                  : "pointUnSelect");
        totalPriceLabel->setText("总计 ￥ " + yuanText(sum.totalCents));
    }
    totalPriceLabel->emphasize(0, 2, {.color = Theme::Text});
    getMorePoints->setHidden(!orderComfirmInfo || hasEnoughPoints());
    layOut();
}

void UQOrderComfirmController::layOut()
{
    qreal y = Gap;
    if (order.isNeedAddressInfo) {
        qreal height = RowHeight;
        if (addressInfo) {
            const qreal line = PublicConfig::autoLabelHeight("你", {AddressTextWidth, 1000}, AddressFontSize);
            const qreal text = PublicConfig::autoLabelHeight(addressInfo->getAddressString(),
                                                             {AddressTextWidth, 1000}, AddressFontSize);
            addressContentLabel->setHeight(std::min(text, AddressLines * line));
            height = std::min(text, AddressLines * line) + 41;
        }
        addressRow->setFrame({0, y, Screen::Width, height});
        y = addressRow->bottom() + Gap;
    }
    contentRows->setTop(y);
    y = contentRows->bottom() + Gap;
    pointsRow->setTop(y);
    y = pointsRow->bottom();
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
    routes::push(routes::ChooseAddress{.addressId = addressInfo ? addressInfo->addressid : QJsonValue(),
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

void UQOrderComfirmController::commitOrderForPoints()
{
    if (!hasEnoughPoints())
        return toast("您的积分不足");
    Parameters parameters{{"goods_id", order.goodsId}, {"quantity", order.goodsNum}};
    if (order.isNeedAddressInfo && addressInfo)
        parameters.append({"address_id", addressInfo->idText()});
    showLoading({}, this);
    UQPointsShopRequest::commitOrderForPoints(
        parameters,
        {this,
         [this](const UQOrderResultForPoints& result, UQVIPModel vip) {
             hideAllHuds(this);
             if (vip.order_type == "0")
                 vip.order_type = "money";
             routes::push(routes::PayResult{
                 .vipInfo = vip.json(), .pointResult = result.json(), .isPayWithPoints = true});
         }},
        {this, [this](const RequestError& error) { failed(error, true); }});
}

void UQOrderComfirmController::pay()
{
    Parameters parameters;
    if (order.isNeedAddressInfo && addressInfo)
        parameters.append({"address_id", addressInfo->idText()});
    parameters +=
        {{"goods_id", order.goodsId}, {"quantity", order.goodsNum}, {"is_deduction", isDeduction ? 1 : 2}};
    showLoading({}, this);
    const int category = orderComfirmInfo ? orderComfirmInfo->category : 0;
    const qint64 deductibleScore = orderComfirmInfo ? orderComfirmInfo->deductibleScore : 0;
    UQPointsShopRequest::commitOrder(
        parameters,
        {this,
         [this, category, deductibleScore](const UQOrderResult& result, UQVIPModel vip) {
             hideAllHuds(this);
             if (vip.order_type == "0")
                 vip.order_type = "money";
             const QJsonObject pointResult = UQOrderResultForPoints{.proType = category}.json();
             if (result.totalCents() != 0) {
                 return routes::push(routes::OnlinePay{.orderId = result.orderId,
                                                       .goodsId = order.goodsId,
                                                       .goodsName = result.goodsName,
                                                       .totalCents = result.totalCents(),
                                                       .vipInfo = vip.json(),
                                                       .pointResult = pointResult});
             }
             routes::push(routes::PayResult{.vipInfo = vip.json(),
                                            .pointResult = pointResult,
                                            .pointsNum = QString::number(deductibleScore),
                                            .isAllPayWithPoints = true,
                                            .isSuccess = true});
         }},
        {this, [this](const RequestError& error) { failed(error, false); }});
}

void UQOrderComfirmController::failed(const RequestError& error, bool pointsGoods)
{
    hideAllHuds(this);
    if (error.code != UQPointsShopRequest::SubmitFailed || error.isRefusal())
        return toast(error.description.isEmpty() ? error.message() : error.description);
    if (pointsGoods)
        return routes::push(routes::PayResult{.isPayWithPoints = true});
    const bool allByPoints =
        isDeduction && orderComfirmInfo && sums(*orderComfirmInfo, order.goodsNum, true).totalCents == 0;
    routes::push(routes::PayResult{.isAllPayWithPoints = allByPoints, .isSuccess = false});
}
