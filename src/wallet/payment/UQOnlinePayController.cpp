#include "wallet/payment/UQOnlinePayController.h"

#include "Common/Notifications.h"
#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "api/PointsShopCalls.h"
#include "mall/orders/UQUnPayOrderTitleView.h"
#include "platform/pages/NavigationStack.h"
#include "platform/scroll/ListView.h"
#include "routes/WebRoutes.h"
#include "services/PublicStatistics.h"
#include "services/payment/PaymentConfirmation.h"
#include "services/payment/UQOrderAliPayTool.h"
#include "ui/overlays/Messages.h"
#include "wallet/payment/UQOnlinePayViews.h"

namespace {

constexpr qreal PayButtonInset = 15;
constexpr qreal PayButtonHeight = 44;
constexpr qreal PayButtonBottom = 20;
constexpr qreal PayButtonRadius = 4;
constexpr QColor DisabledGrey{204, 204, 204};
constexpr auto Tick = std::chrono::seconds(1);

QString countdownText(qint64 seconds)
{
    return QString("支付剩余时间：(%1分%2秒)").arg(seconds / 60).arg(seconds % 60);
}

/// What a way charges, and none where the server's amount is no amount.
std::optional<qint64> dueOf(const UQPaymentModel& payment)
{
    return centsOfAmount(payment.pay_money);
}

} // namespace

void UQOnlinePayController::postOrderStatusDidChanged(const QString& orderId)
{
    Notifications::OrderStatusDidChanged.post(orderId);
}

void UQOnlinePayController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("在线支付");
    setBackgroundColor(Theme::GroupedBackground);
    indexOfPayment = -1;

    countDownView =
        add<UQUnPayOrderTitleView>({0, Screen::NavBarHeight, Screen::Width, UQUnPayOrderTitleView::Height});
    countDownView->hide();
    headerView = add<UQOnlinePayHeader>({0, Screen::NavBarHeight, Screen::Width, UQOnlinePayHeader::Height});
    headerView->initHeaderView(totalCents);

    const qreal buttonTop = Screen::Height - PayButtonBottom - PayButtonHeight;
    payButton = add<Button>({PayButtonInset, buttonTop, Screen::Width - 2 * PayButtonInset, PayButtonHeight},
                            "确认支付", TextStyle{.size = Theme::LargeSize, .color = Qt::white});
    payButton->setBackgroundColor(Theme::Red);
    payButton->setCornerRadius(PayButtonRadius);
    payButton->setOnTap({this, &UQOnlinePayController::pay});

    tableView =
        add<ListView>({0, headerView->bottom(), Screen::Width, buttonTop - headerView->bottom() - 10});
    tableView->setBackgroundColor(Theme::GroupedBackground);
    tableView->showsSeparators = false;
    tableView->rowHeight = UQOnlinePayTypeCell::Height;
    tableView->rowCount = [this](int) { return int(paymentList.size()); };
    tableView->rowFor = [this](RowIndex index) {
        const UQPaymentModel& payment = paymentList.at(index.row);
        auto* cell = tableView->reuse<UQOnlinePayTypeCell>();
        cell->initCell(payment);
        cell->selectIcon->setPicture(!canChoose(payment)           ? "pointDisable"
                                     : index.row == indexOfPayment ? "pointSelect"
                                                                   : "pointUnSelect");
        cell->lineView->setVisible(index.row != paymentList.size() - 1);
        return cell;
    };
    tableView->onSelect = {this, [this](RowIndex index) { choose(index.row); }};
    downloadPaymentList();
}

void UQOnlinePayController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    PublicStatistics::beginLogPageView("5", "24", "", "");
    // The time went on while the page was covered.
    if (deadline && !expired) {
        downCount();
        if (!expired)
            timer.repeat(Tick, {this, &UQOnlinePayController::downCount});
    }
}

void UQOnlinePayController::viewWillDisappear()
{
    timer.stop();
    PublicStatistics::endLogPageView("5", "24", "", "");
    ZVSuperViewController::viewWillDisappear();
}

void UQOnlinePayController::dismissLoading()
{
    if (loading)
        loading->dismiss(false);
}

void UQOnlinePayController::downloadPaymentList()
{
    dismissLoading();
    loading = showLoading(QString(), this);
    const auto failed = [this](const RequestError&) { dismissLoading(); };
    UQPointsShopRequest::getPaymentList(route.orderId, {this, &UQOnlinePayController::listArrived},
                                        {this, failed});
}

void UQOnlinePayController::listArrived(const QList<UQPaymentModel>& list)
{
    dismissLoading();
    paymentList = list;
    if (paymentList.isEmpty()) {
        indexOfPayment = -1;
        return reloadTable();
    }
    if (!expired)
        startCountdown(longOf(paymentList.first().surplus_time));
    if (indexOfPayment < 0 || indexOfPayment >= paymentList.size())
        indexOfPayment = 0;
    for (int i = 0; i < paymentList.size(); ++i) {
        const UQPaymentModel& payment = paymentList.at(i);
        const auto rest = centsOfAmount(payment.rest_money);
        const auto due = dueOf(payment);
        if (payment.typeId == UQPaymentModel::Alipay
            || (payment.typeId == UQPaymentModel::Balance && rest && due && *rest > *due)) {
            indexOfPayment = i;
            break;
        }
    }
    // The total follows the way that is chosen, so that what is shown is what is charged.
    if (const auto cents = dueOf(paymentList.at(indexOfPayment)))
        totalCents = *cents;
    reloadTable();
}

void UQOnlinePayController::startCountdown(qint64 seconds)
{
    countDownView->show();
    headerView->setOrigin({0, countDownView->bottom()});
    tableView->setFrame(
        {0, headerView->bottom(), Screen::Width, payButton->top() - 10 - headerView->bottom()});
    deadline = Clock::now().addSecs(std::max<qint64>(seconds, 0));
    updateCountDownText(std::max<qint64>(seconds, 0));
    if (seconds <= 0)
        return expire();
    if (isVisible())
        timer.repeat(Tick, {this, &UQOnlinePayController::downCount});
}

void UQOnlinePayController::downCount()
{
    if (!deadline || expired)
        return;
    const qint64 milliseconds = Clock::now().msecsTo(*deadline);
    const qint64 seconds = milliseconds <= 0 ? 0 : (milliseconds + 999) / 1000;
    updateCountDownText(seconds);
    if (seconds == 0)
        expire();
}

void UQOnlinePayController::updateCountDownText(qint64 seconds)
{
    countDownView->contentLabel->setText(countdownText(seconds));
}

void UQOnlinePayController::expire()
{
    if (expired)
        return;
    expired = true;
    timer.stop();
    updateCountDownText(0);
    disablePayButton();
    postOrderStatusDidChanged(route.orderId);
}

void UQOnlinePayController::disablePayButton()
{
    payButton->setEnabled(false);
    payButton->setBackgroundColor(DisabledGrey);
}

bool UQOnlinePayController::canChoose(const UQPaymentModel& payment) const
{
    if (payment.typeId != UQPaymentModel::Balance)
        return true;
    // Each way names its own amount, which may differ from the others'.
    const auto rest = centsOfAmount(payment.rest_money);
    const auto due = dueOf(payment);
    return rest && due && *rest >= *due;
}

void UQOnlinePayController::choose(int index)
{
    if (index < 0 || index >= paymentList.size() || paying)
        return;
    const UQPaymentModel& payment = paymentList.at(index);
    if (!canChoose(payment))
        return;
    indexOfPayment = index;
    if (const auto cents = dueOf(payment))
        totalCents = *cents;
    reloadTable();
}

void UQOnlinePayController::reloadTable()
{
    headerView->initHeaderView(totalCents);
    tableView->reloadData();
}

routes::PayResult UQOnlinePayController::paidWith(const UQPaymentModel& payment) const
{
    return {.payment = routes::Paid{.payName = payment.pay_name,
                                    .amount = yuanText(dueOf(payment).value_or(totalCents)),
                                    .orderId = route.orderId},
            .vipInfo = route.vipInfo,
            .pointResult = route.pointResult};
}

void UQOnlinePayController::pay()
{
    if (paying || expired || indexOfPayment < 0 || indexOfPayment >= paymentList.size())
        return;
    const UQPaymentModel payment = paymentList.at(indexOfPayment);
    const auto cents = dueOf(payment);
    if (!cents)
        return toast("订单金额有误，请稍后再试");
    if (payment.typeId == UQPaymentModel::Balance)
        return payByBalance(payment);
    paying = true;
    const auto answered = [this, payment](const UQStockCheck& stock) { checked(stock, payment); };
    const auto failed = [this](const RequestError&) { paying = false; };
    UQPointsShopRequest::isGoodsNumEnough(
        {.goodsId = route.goodsId, .orderId = route.orderId, .cents = *cents, .payWay = payment.typeId},
        {this, answered}, {this, failed});
}

void UQOnlinePayController::payByBalance(UQPaymentModel payment)
{
    paying = true;
    dismissLoading();
    loading = showLoading(QString(), this);
    // The balance may be charged: the page stays until the answer, as it does for a confirmation.
    holdPage(true);
    const auto paid = [this, payment] {
        paying = false;
        holdPage(false);
        dismissLoading();
        routes::push(paidWith(payment));
        postOrderStatusDidChanged(route.orderId);
    };
    const auto failed = [this, payment](const RequestError& error) {
        paying = false;
        holdPage(false);
        dismissLoading();
        // The answer was lost, and perhaps not the payment: the server's orders tell.
        if (error.mayHaveBeenDone())
            return confirmPaid(payment);
        showError(error.message(), this);
    };
    UQPointsShopRequest::getPayByResrOrderid(route.orderId, {this, paid}, {this, failed});
}

void UQOnlinePayController::checked(const UQStockCheck& stock, UQPaymentModel payment)
{
    // The way that was checked is the way that pays, whatever was tapped meanwhile.
    if (!stock.canBuy) {
        paying = false;
        return toast(stock.mes);
    }
    if (payment.typeId == UQPaymentModel::Alipay)
        return alipay(payment);
    paying = false;
    if (payment.typeId == UQPaymentModel::Bank)
        bankPay(stock.zh_url, payment);
}

void UQOnlinePayController::alipay(const UQPaymentModel& payment)
{
    QString notifyUrl = Address::make(Base::User, "alipay/alipay_notify_url.htm");
    if (notifyUrl.startsWith("https://"))
        notifyUrl.replace(0, 5, "http");
    // pay() let only a readable amount through.
    const UQOrderAliPayTool::Order order{.id = route.orderId,
                                         .goodsName = route.goodsName,
                                         .goodsDescription = payment.desc,
                                         .cents = dueOf(payment).value_or(0),
                                         .notifyUrl = notifyUrl};
    const auto done = [this, payment](const PaymentClient::Result& result) {
        paying = false;
        if (result.resultStatus != PaymentClient::Result::Paid)
            return routes::push(routes::PayResult{});
        confirmPaid(payment);
    };
    UQOrderAliPayTool::aliPayByOrderId(order, {this, done});
}

void UQOnlinePayController::bankPay(const QString& address, const UQPaymentModel& payment)
{
    if (address.isEmpty())
        return toast("无法支付");
    // The bank's address comes unescaped; line feeds in it are dropped and a plus stays a plus.
    QString escaped = QString::fromLatin1(QUrl::toPercentEncoding(address, ":/?#[]@!$&'()*+,;=%~"));
    escaped.remove("%0A", Qt::CaseInsensitive);
    escaped.replace("+", "%2b");
    const auto ended = [this, payment](routes::BankPayment outcome) {
        if (outcome == routes::BankPayment::Paid)
            return jumpResult(true, payment);
        downloadPaymentList();
        if (NavigationStack* stack = routes::mainNav(); stack && stack->topPage() != this)
            stack->pop();
    };
    routes::push(
        routes::Web{.url = escaped, .title = "支付", .needHideShare = true, .cmbPlayBlock = {this, ended}});
}

void UQOnlinePayController::jumpResult(bool paid, const UQPaymentModel& payment)
{
    NavigationStack* stack = routes::mainNav();
    if (stack && stack->topPage() != this)
        stack->pop(false);
    if (!paid)
        return routes::push(routes::PayResult{});
    confirmPaid(payment);
}

void UQOnlinePayController::confirmPaid(const UQPaymentModel& payment)
{
    // The bank's page may say so more than once.
    if (paying)
        return;
    paying = true;
    dismissLoading();
    loading = showLoading("正在确认支付结果...", this);
    // The order may be paid: the page stays until the result, so that nothing offers to order it again.
    holdPage(true);
    const auto answered = [this, payment](bool paid) {
        paying = false;
        holdPage(false);
        dismissLoading();
        if (!paid) {
            return routes::push(routes::PayResult{
                .unconfirmed = routes::Unconfirmed{.title = "支付结果待确认",
                                                   .note = "如已付款，请稍后在“我的订单”中查看",
                                                   .orderId = route.orderId}});
        }
        // The kind of purchase goes along whichever way paid, so that a speed-up card leads to the cards.
        routes::push(paidWith(payment));
        postOrderStatusDidChanged(route.orderId);
    };
    PaymentConfirmation::mallOrder(route.orderId, {this, answered});
}
