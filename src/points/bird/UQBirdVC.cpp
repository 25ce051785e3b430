#include "points/bird/UQBirdVC.h"

#include "Common/Notifications.h"
#include "Common/http/Address.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/text/Quantities.h"
#include "api/EarlyBirdCalls.h"
#include "api/WalletCalls.h"
#include "platform/controls/Alert.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "services/LoginGate.h"
#include "services/payment/PaymentConfirmation.h"
#include "services/payment/UQOrderAliPayTool.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal CardInset = 15;
constexpr qreal CardTop = Screen::NavBarHeight + 15;
constexpr qreal CardHeight = 170;
constexpr qreal ButtonWidth = 200;
constexpr qreal ButtonHeight = 44;
constexpr int StakeYuan = 1;
constexpr qint64 StakeCents = StakeYuan * 100;
enum PunchStatus { CanJoin = 0, CanSign = 1 };
constexpr QColor CardColour{Theme::Orange};

} // namespace

void UQBirdVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    userRequests.renew();
    setCurrentTitle("天天早起");
    setRightBy("我的奖金",
               {this, [] {
                    PublicConfig::authenticateRun({appLifetime(), [] { routes::push(routes::Wallet{}); }});
                }});

    auto* card = add<View>({CardInset, CardTop, Screen::Width - 2 * CardInset, CardHeight});
    card->setBackgroundColor(CardColour);
    card->setCornerRadius(8);
    const qreal width = card->frame().width();
    const TextStyle white{.size = Theme::BodySize, .color = Qt::white, .align = Qt::AlignCenter};
    issueLabel = card->add<Label>({0, 16, width, 20}, QString(), white);
    card->add<Label>({0, 44, width, 18}, "奖金池(元)", white);
    moneyLabel =
        card->add<Label>({0, 66, width, 44}, "0",
                         TextStyle{.size = 36, .color = Qt::white, .bold = true, .align = Qt::AlignCenter});
    moneyLabel->setAccessibleName("奖金池");
    countLabel = card->add<Label>({0, 124, width, 20}, QString(), white);

    const TextStyle body{.size = Theme::BodySize, .color = Theme::SecondaryText, .align = Qt::AlignCenter};
    ruleLabel =
        add<Label>({CardInset, card->bottom() + 16, Screen::Width - 2 * CardInset, 20}, QString(), body);
    timesLabel =
        add<Label>({CardInset, ruleLabel->bottom() + 4, Screen::Width - 2 * CardInset, 20}, QString(),
                   TextStyle{.size = Theme::BodySize, .color = Theme::Orange, .align = Qt::AlignCenter});
    actionButton =
        add<Button>({(Screen::Width - ButtonWidth) / 2, timesLabel->bottom() + 14, ButtonWidth, ButtonHeight},
                    "一元加入", Theme::ActionTitle);
    actionButton->filled(Theme::Blue, ButtonHeight / 2);
    actionButton->setOnTap({this, &UQBirdVC::act});
    const qreal linkWidth = (Screen::Width - 2 * CardInset) / 2;
    add<Button>({CardInset, actionButton->bottom() + 8, linkWidth, 30}, "活动时间",
                TextStyle{.size = Theme::BodySize, .color = Theme::Blue})
        ->setOnTap({this, [this] { routes::push(routes::EarlyBirdDays{signInfo.timeList}); }});
    add<Button>({CardInset + linkWidth, actionButton->bottom() + 8, linkWidth, 30}, "往期回顾",
                TextStyle{.size = Theme::BodySize, .color = Theme::Blue})
        ->setOnTap({this, [] { routes::push(routes::EarlyBirdHistory{}); }});
    nextLabel = add<Label>(
        {CardInset, actionButton->bottom() + 46, Screen::Width - 2 * CardInset, 20}, QString(),
        TextStyle{.size = Theme::FootnoteSize, .color = Theme::HintText, .align = Qt::AlignCenter});
    introLabel = add<Label>({CardInset, nextLabel->bottom() + 12, Screen::Width - 2 * CardInset,
                             Screen::Height - nextLabel->bottom() - 24},
                            QString(),
                            TextStyle{.size = Theme::FootnoteSize,
                                      .color = Theme::SecondaryText,
                                      .align = Qt::AlignTop,
                                      .lines = 0,
                                      .lineSpacing = 4});
    Notifications::LoginStatusChange.observe({this, [this] {
                                                  userRequests.renew();
                                                  signInfo = {};
                                                  showSignInfo();
                                                  if (isShown())
                                                      requestSignInfo();
                                              }});
    showSignInfo();
}

void UQBirdVC::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    requestLotteryInfo();
    requestSignInfo();
}

void UQBirdVC::requestLotteryInfo()
{
    UQHomeRequest::getLotteryInfo(
        {this,
         [this](const UQBirdLotteryInfoModel& lottery) {
             issueLabel->setText(lottery.issue);
             moneyLabel->setText(QString::number(lottery.money, 'g', 12));
             countLabel->setText(
                 QString("已有%1人参与  %2人次完成").arg(lottery.joinCount).arg(lottery.personTime));
             nextLabel->setText(lottery.nextInfo);
             introLabel->setText(lottery.lotteryIntr);
         }},
        {this, [this](const RequestError& error) { showError(error.message(), this); }});
}

void UQBirdVC::requestSignInfo()
{
    if (!ZVUser_Info::getUserInfo().my_isLogin)
        return;
    UQHomeRequest::birdsHasSignInfoV2Success({userRequests.owner(),
                                              [this](const UQBirdSignInfoModel& info) {
                                                  signInfo = info;
                                                  showSignInfo();
                                              }},
                                             {});
}

void UQBirdVC::showSignInfo()
{
    ruleLabel->setText(QString("连续3天早上%1打卡的人瓜分奖金")
                           .arg(signInfo.signTime.isEmpty() ? QString("8:00前") : signInfo.signTime));
    timesLabel->setText(signInfo.times > 0 ? QString("%1倍").arg(signInfo.times) : QString());
    const bool acts = signInfo.punchStatus == CanJoin || signInfo.punchStatus == CanSign;
    actionButton->setTitle(signInfo.punchStatus == CanJoin   ? QString("一元加入")
                           : signInfo.punchStatus == CanSign ? QString("签到")
                                                             : signInfo.punch_prompt);
    actionButton->setEnabled(acts);
    actionButton->filled(acts ? Theme::Blue : Theme::Disabled, ButtonHeight / 2);
}

void UQBirdVC::act()
{
    PublicConfig::authenticateRun({this, [this] {
                                       if (signInfo.punchStatus == CanJoin)
                                           join();
                                       else if (signInfo.punchStatus == CanSign)
                                           signIn();
                                   }});
}

/// The stake is paid from the balance when it covers it and the user so chooses, else through Alipay.
void UQBirdVC::join()
{
    showLoading("努力加载中...", this);
    UQHomeRequest::getMyWalletInfoRequestsuccess({this,
                                                  [this](const WalletSummary& wallet) {
                                                      hideAllHuds(this);
                                                      std::optional<qint64> balance;
                                                      for (const WalletEntry& entry :
                                                           wallet.walletList.value_or(QList<WalletEntry>()))
                                                          if (entry.wallet_type == 1)
                                                              balance = entry.walletCents;
                                                      chooseWay(balance);
                                                  }},
                                                 // Without the balance, Alipay still takes the stake.
                                                 {this, [this](const RequestError&) {
                                                      hideAllHuds(this);
                                                      payByAlipay();
                                                  }});
}

void UQBirdVC::chooseWay(std::optional<qint64> balanceCents)
{
    if (!balanceCents || *balanceCents < StakeCents)
        return payByAlipay();
    showActionSheet("选择支付方式", {{QString("余额支付（余额%1元）").arg(yuanText(*balanceCents)),
                                      {this, &UQBirdVC::payByRest}},
                                     {"支付宝支付", {this, &UQBirdVC::payByAlipay}},
                                     AlertAction::cancel("取消")});
}

void UQBirdVC::payByRest()
{
    showLoading("正在支付...", this);
    // The balance may be charged: the page stays until the answer says whether the user joined.
    holdPage(true);
    UQHomeRequest::getPayByRestRequestQuantity(
        1, QString::number(signInfo.punchStatus),
        {this,
         [this](const QString& orderId) {
             hideAllHuds(this);
             holdPage(false);
             joined({.payName = "余额支付", .amount = yuanText(StakeCents), .orderId = orderId});
         }},
        {this, [this](const RequestError& error) {
             hideAllHuds(this);
             holdPage(false);
             // The answer was lost, and perhaps not the stake: the issue's sign-in state tells.
             if (error.mayHaveBeenDone())
                 return unconfirmed();
             showError(error.message(), this);
         }});
}

void UQBirdVC::payByAlipay()
{
    showLoading("努力加载中...", this);
    UQHomeRequest::generate_orderV2Order_money(StakeYuan, 1, signInfo.issue_id, signInfo.punchStatus,
                                               {this,
                                                [this](const UQBirdStakeOrder& order) {
                                                    hideAllHuds(this);
                                                    alipay(order);
                                                }},
                                               {this, [this](const RequestError& error) {
                                                    hideAllHuds(this);
                                                    showError(error.message(), this);
                                                }});
}

void UQBirdVC::alipay(const UQBirdStakeOrder& order)
{
    const auto cents = order.payCents;
    if (!cents)
        return showError("订单金额有误，请稍后再试", this);
    const routes::Paid payment{.payName = "支付宝", .amount = yuanText(*cents), .orderId = order.orderId};
    const UQOrderAliPayTool::Order alipayOrder{.id = order.orderId,
                                               .goodsName = order.goodsName,
                                               .goodsDescription = order.desc,
                                               .cents = *cents,
                                               .notifyUrl =
                                                   Address::make(Base::User, "alipay/alipay_notify_url.htm")};
    UQOrderAliPayTool::aliPayByOrderId(
        alipayOrder, {this, [this, payment](const PaymentClient::Result& result) {
                          if (result.resultStatus != PaymentClient::Result::Paid)
                              return routes::push(routes::PayResult{.isFromYiYuanDuoBao = true});
                          confirmPaid(payment);
                      }});
}

/// The client's word is no proof: the stake counts once the server has the user in the issue.
void UQBirdVC::confirmPaid(const routes::Paid& payment)
{
    showLoading("正在确认支付结果...", this);
    // The stake may be paid: the page stays until the result, so that it is not paid for again.
    holdPage(true);
    const auto answered = [this, payment](bool paid) {
        hideAllHuds(this);
        holdPage(false);
        if (paid)
            return joined(payment);
        unconfirmed();
    };
    PaymentConfirmation::earlyBirdStake(payment.orderId, {this, answered});
}

void UQBirdVC::unconfirmed()
{
    requestSignInfo();
    showAlert("支付结果待确认", "如已付款，稍后在本页即可看到报名状态");
}

void UQBirdVC::joined(const routes::Paid& payment)
{
    requestLotteryInfo();
    requestSignInfo();
    routes::push(routes::PayResult{.payment = payment, .isFromYiYuanDuoBao = true});
    if (!payment.orderId.isEmpty())
        Notifications::OrderStatusDidChanged.post(payment.orderId);
}

void UQBirdVC::signIn()
{
    UQHomeRequest::signBird({{"issue_id", signInfo.issueId}},
                            {this,
                             [this] {
                                 showSuccess("签到成功", this);
                                 requestSignInfo();
                                 requestLotteryInfo();
                             }},
                            {this, [this](const RequestError& error) { showError(error.message(), this); }});
}
