#include "wallet/payment/UQPayResultController.h"

#include "Common/identity/ZVCommonTool.h"
#include "cards/tool/UQScoreTool.h"
#include "mall/goods/UQGoodsDetailController.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/device/Outside.h"
#include "platform/pages/NavigationStack.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "services/LoginGate.h"
#include "services/PublicStatistics.h"
#include "ui/overlays/Messages.h"
#include "wallet/WalletLook.h"

namespace {

constexpr qreal IconTop = 100;
constexpr qreal IconSize = 64;
constexpr qreal ResultTop = 178;
constexpr qreal ResultHeight = 28;
constexpr qreal BlockTop = 226;
constexpr qreal LineHeight = 28;
constexpr qreal LineInset = 20;
constexpr qreal BlockPadding = 8;
constexpr qreal CopyWidth = 56;
constexpr qreal CopyHeight = 24;
constexpr qreal ButtonGap = 20;
constexpr qreal ButtonHeight = 40;
constexpr qreal ButtonRadius = 4;
constexpr Frame OrdersButton{Screen::Width - 80, 26, 80, 34};

bool hasAccessPoint()
{
    const QString serial = ZVCommonTool::getAPModel().ap_sn;
    qsizetype digits = 0;
    while (digits < serial.size() && serial.at(digits).isDigit())
        ++digits;
    return serial.left(digits).toLongLong() != 0;
}

} // namespace

UQPayResultController::UQPayResultController(const routes::PayResult& route)
    : route(route), pointResult(route.pointResult.value_or(UQOrderResultForPoints{}))
{
}

void UQPayResultController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("支付详情");
    setBackgroundColor(Theme::GroupedBackground);
    layOut();
    chooseForm();
}

void UQPayResultController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    PublicStatistics::beginLogPageView("5", "25", "", "");
}

void UQPayResultController::viewWillDisappear()
{
    PublicStatistics::endLogPageView("5", "25", "", "");
    ZVSuperViewController::viewWillDisappear();
}

void UQPayResultController::layOut()
{
    if (rightButton)
        rightButton->hide();
    ordersButton = navgationView->add<Button>(
        OrdersButton, "我的订单", TextStyle{.size = Theme::HeadingSize, .color = WalletLook::Title});
    ordersButton->setOnTap({this, &UQPayResultController::myOrders});

    resultIcon = add<ImageView>({(Screen::Width - IconSize) / 2, IconTop, IconSize, IconSize});
    resultLabel = add<Label>({0, ResultTop, Screen::Width, ResultHeight}, QString(),
                             TextStyle{.size = Theme::TitleSize, .bold = true, .align = Qt::AlignCenter});

    orderInfoView = add<View>({0, BlockTop, Screen::Width, 0});
    orderInfoView->setBackgroundColor(Qt::white);
    const TextStyle line{.size = Theme::LeadSize, .color = WalletLook::Title};
    const qreal lineWidth = Screen::Width - 2 * LineInset - CopyWidth;
    paymentLabel =
        orderInfoView->add<Label>({LineInset, BlockPadding, lineWidth, LineHeight}, QString(), line);
    orderIdLabel = orderInfoView->add<Label>({LineInset, BlockPadding + LineHeight, lineWidth, LineHeight},
                                             QString(), line);
    paymentTypeLabel = orderInfoView->add<Label>(
        {LineInset, BlockPadding + 2 * LineHeight, lineWidth, LineHeight}, QString(), line);
    label4 = orderInfoView->add<Label>({LineInset, BlockPadding + 3 * LineHeight, lineWidth, LineHeight},
                                       QString(), line);
    label4->hide();
    const auto copyButton = [&](qreal top, const QString& name, Action action) {
        auto* button = orderInfoView->add<Button>(
            {Screen::Width - LineInset - CopyWidth, top + (LineHeight - CopyHeight) / 2, CopyWidth,
             CopyHeight},
            "复制", TextStyle{.size = Theme::FootnoteSize, .color = WalletLook::Blue});
        button->setBorder(WalletLook::Blue, 1);
        button->setCornerRadius(ButtonRadius);
        button->setAccessibleName(name);
        button->setOnTap(std::move(action));
        button->hide();
        return button;
    };
    buttonForCopy =
        copyButton(BlockPadding + LineHeight, "复制券码", {this, &UQPayResultController::copyCode});
    secongButton =
        copyButton(BlockPadding + 2 * LineHeight, "复制密码", {this, &UQPayResultController::copyPwd});

    const qreal buttonWidth = (Screen::Width - 3 * ButtonGap) / 2;
    const auto actionButton = [&](qreal left, const QString& title, const QColor& color, Action action) {
        auto* button = add<Button>({left, 0, buttonWidth, ButtonHeight}, title,
                                   TextStyle{.size = Theme::HeadingSize, .color = Qt::white});
        button->setBackgroundColor(color);
        button->setCornerRadius(ButtonRadius);
        button->setOnTap(std::move(action));
        return button;
    };
    useButton =
        actionButton(ButtonGap, "立即使用", Theme::Orange,
                     {this, [this] {
                          const UQVIPModel& vip = route.vipInfo;
                          UQScoreTool::requestDownRate(vip.order_id, UQScoreTool::paymentOf(vip.order_type));
                      }});
    // A speed-up card leads to the user's cards; anything else to the orders, where a code, a card or a
    // parcel can be found again.
    const bool isSpeedCard = pointResult.proType == Goods && !route.unconfirmed;
    myCardsButton = actionButton(2 * ButtonGap + buttonWidth, isSpeedCard ? "我的加速卡" : "查看订单",
                                 WalletLook::Blue, {this, [isSpeedCard] {
                                                        if (isSpeedCard)
                                                            routes::push(routes::SpeedCards{});
                                                        else
                                                            routes::push(routes::MyOrders{});
                                                    }});
    useButton->setVisible(hasAccessPoint() && isSpeedCard);
    if (useButton->isHidden())
        myCardsButton->setLeft((Screen::Width - buttonWidth) / 2);
}

void UQPayResultController::setOrderLines(int count)
{
    orderInfoView->setSize({Screen::Width, 2 * BlockPadding + count * LineHeight});
    const qreal top = orderInfoView->bottom() + ButtonGap;
    useButton->setOrigin({useButton->left(), top});
    myCardsButton->setOrigin({myCardsButton->left(), top});
}

void UQPayResultController::showResult(bool success, const QString& successText, const QString& failureText)
{
    resultIcon->setPicture(success ? "pointSelect" : "shibai");
    resultLabel->setText(success ? successText : failureText);
    orderInfoView->setVisible(success);
    if (!success)
        setOrderLines(0);
}

void UQPayResultController::chooseForm()
{
    setOrderLines(3);
    if (route.unconfirmed)
        return initViewUnconfirmed(*route.unconfirmed);
    if (route.isAllPayWithPoints) {
        showResult(route.isSuccess, "兑购成功", "兑购失败");
        if (route.isSuccess) {
            paymentLabel->setText("消费积分：" + route.pointsNum);
            setOrderLines(1);
        }
        return;
    }
    if (route.isPayWithPoints) {
        if (!route.pointResult) {
            buttonForCopy->show();
            showResult(false, "兑购成功", "兑购失败");
        } else if (pointResult.proType >= 1 && pointResult.proType <= 3) {
            otherGoods();
        } else if (pointResult.proType == Code) {
            initViewWithCode();
        } else if (pointResult.proType == Card) {
            initViewWithCardPwd();
        } else {
            // No form fits: the exchange is shown plainly.
            showResult(true, "兑购成功", "兑购失败");
            paymentLabel->setText("消费积分：" + pointResult.score);
            setOrderLines(1);
        }
    } else {
        initViewWithMoney();
    }
    if (route.isFromYiYuanDuoBao) {
        ordersButton->hide();
        myCardsButton->hide();
    }
}

void UQPayResultController::initViewWithMoney()
{
    showResult(route.payment.has_value(), "订单支付成功", "订单支付失败");
    if (!route.payment)
        return;
    const routes::Paid& paid = *route.payment;
    paymentLabel->setText("付款金额：￥ " + paid.amount);
    orderIdLabel->setText("订单号： " + (paid.orderId.isEmpty() ? "无订单号" : paid.orderId));
    paymentTypeLabel->setText("支付方式：" + paid.payName);
}

void UQPayResultController::initViewUnconfirmed(const routes::Unconfirmed& unconfirmed)
{
    resultIcon->setPicture("payPending");
    resultLabel->setText(unconfirmed.title);
    paymentLabel->setText(unconfirmed.note);
    if (unconfirmed.orderId.isEmpty())
        return setOrderLines(1);
    orderIdLabel->setText("订单号： " + unconfirmed.orderId);
    setOrderLines(2);
}

void UQPayResultController::otherGoods()
{
    showResult(true, "兑购成功", "兑购失败");
    paymentLabel->setText("消费积分：" + pointResult.score);
    setOrderLines(1);
}

void UQPayResultController::initViewWithCode()
{
    buttonForCopy->show();
    showResult(true, "兑购成功", "兑购失败");
    if (!pointResult.list.isEmpty())
        orderIdLabel->setText("券码：" + pointResult.list.first().card_word);
    paymentLabel->setText("消费积分：" + pointResult.score);
    paymentTypeLabel->setText("有效期至：" + pointResult.time);
}

void UQPayResultController::initViewWithCardPwd()
{
    buttonForCopy->show();
    secongButton->show();
    label4->show();
    setOrderLines(4);
    showResult(true, "兑购成功", "兑购失败");
    if (!pointResult.list.isEmpty()) {
        orderIdLabel->setText("卡号：" + pointResult.list.first().card_num);
        paymentTypeLabel->setText("密码：" + pointResult.list.first().password);
    }
    paymentLabel->setText("消费积分：" + pointResult.score);
    label4->setText("有效期至：" + pointResult.time);
}

void UQPayResultController::copyCode()
{
    if ((pointResult.proType != Code && pointResult.proType != Card) || pointResult.list.isEmpty())
        return;
    const UQOrderResultForPoints::Card& card = pointResult.list.first();
    Device::copyToClipboard(pointResult.proType == Code ? card.card_word : card.card_num);
    toast("已复制");
}

void UQPayResultController::copyPwd()
{
    if (pointResult.proType != Card || pointResult.list.isEmpty())
        return;
    Device::copyToClipboard(pointResult.list.first().password);
    toast("已复制");
}

void UQPayResultController::myOrders()
{
    Analytics::event("wdddrkdj", "我的订单入口点击量");
    PublicConfig::authenticateRun({this, [] { routes::push(routes::MyOrders{}); }});
}

void UQPayResultController::goBack()
{
    if (auto* goods = dynamic_cast<UQGoodsDetailController*>(routes::find<routes::Goods>()))
        goods->stop();
    NavigationStack* stack = routes::mainNav();
    // Back to the first page above the root, whatever lies between.
    if (stack && stack->count() > 2 && stack->topPage() == this)
        return stack->popTo(stack->pages().at(1));
    ZVSuperViewController::goBack();
}
