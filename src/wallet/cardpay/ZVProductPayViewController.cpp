#include "wallet/cardpay/ZVProductPayViewController.h"

#include "Common/Notifications.h"
#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "Common/shell/Network.h"
#include "api/OrderCalls.h"
#include "cards/tool/UQScoreTool.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/pages/NavigationStack.h"
#include "services/PageJumps.h"
#include "services/payment/PaymentConfirmation.h"
#include "services/payment/UQOrderAliPayTool.h"
#include "ui/overlays/Messages.h"
#include "wallet/WalletLook.h"

namespace {

constexpr QColor PageGrey{239, 239, 244};
constexpr QColor HeaderText{170, 170, 170};
constexpr QColor RowText{152, 152, 152};
constexpr QColor TotalColour{245, 100, 85};
constexpr QColor ConfirmBlue{61, 160, 223};
constexpr qreal HeaderHeight = 35;
constexpr qreal OrderRowHeight = 44;
constexpr qreal WayRowHeight = 70;
constexpr const char* PageName = "确认购买会员卡订单支付";

QString notifyAddress()
{
    QString address = Address::make(Base::User, "alipay/alipay_notify_url.htm");
    if (address.startsWith("https://"))
        address.replace(0, 5, "http");
    return address;
}

} // namespace

void ZVProductPayViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("订单支付");
    setNavgationViewStyle(BarStyle::Back);
    hideLine();
    setBackgroundColor(PageGrey);
    selectPayRow = 0;

    View* order = addSection(Screen::NavBarHeight, "我的订单");
    addOrderRow(order, 0, orderInfo.score_goods_name, orderInfo.goodsPrice() + "元", RowText);
    addOrderRow(order, 1, "数量", orderInfo.quantity, RowText);
    addOrderRow(order, 2, "总价", orderInfo.order_money + "元", TotalColour);

    View* ways = addSection(order->bottom(), "选择支付方式");
    auto* way = ways->add<Button>({0, HeaderHeight, Screen::Width, WayRowHeight - 1});
    way->setBackgroundColor(Qt::white);
    way->setAccessibleName("支付宝客户端支付");
    way->add<ImageView>({24, 22, 78, 25}, Picture("alipaybg"))->setInteractive(false);
    way->add<Label>({114, 13, 200, 24}, "支付宝客户端支付", TextStyle{.size = Theme::HeadingSize})
        ->setInteractive(false);
    way->add<Label>({114, 36, 220, 24}, "推荐安装支付宝客户端的用户使用", TextStyle{.size = Theme::TinySize})
        ->setInteractive(false);
    way->setOnTap({this, [this] { selectPayRow = 0; }});
    auto* confirm = ways->add<Button>({13, HeaderHeight + WayRowHeight + 20, Screen::Width - 26, 42},
                                      "确认支付", TextStyle{.size = Theme::LargeSize, .color = ConfirmBlue});
    confirm->setBorder(ConfirmBlue, 1);
    confirm->setOnTap({this, &ZVProductPayViewController::btnClick});
    ways->setSize({Screen::Width, confirm->bottom() + 20});
}

View* ZVProductPayViewController::addSection(qreal top, const QString& title)
{
    auto* section = add<View>({0, top, Screen::Width, HeaderHeight + 3 * OrderRowHeight});
    section->add<Label>({14, 12, 120, 20}, title,
                        TextStyle{.size = Theme::BodySize, .color = HeaderText, .bold = true});
    return section;
}

void ZVProductPayViewController::addOrderRow(View* section, int row, const QString& left,
                                             const QString& right, const QColor& color)
{
    auto* cell = section->add<View>({0, HeaderHeight + row * OrderRowHeight, Screen::Width, OrderRowHeight});
    cell->setBackgroundColor(Qt::white);
    cell->add<Label>({16, 12, 230, 20}, left, TextStyle{.size = Theme::BodySize, .color = RowText});
    cell->add<Label>({Screen::Width - 110, 12, 90, 20}, right,
                     TextStyle{.size = Theme::BodySize, .color = color, .align = Qt::AlignRight});
    if (row == 0)
        cell->add<Hairline>({0, 0, Screen::Width, Hairline::Thickness}, Theme::LightLine);
    cell->add<Hairline>({0, OrderRowHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness},
                        Theme::LightLine);
}

void ZVProductPayViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    Analytics::beginPage(PageName);
}

void ZVProductPayViewController::viewWillDisappear()
{
    Analytics::endPage(PageName);
    ZVSuperViewController::viewWillDisappear();
}

void ZVProductPayViewController::btnClick()
{
    if (paying)
        return;
    if (!orderInfo.is_user) {
        showLoadingView("正在支付");
        return aliPay();
    }
    paying = true;
    showLoadingView("努力加载中...");
    const auto answered = [this] {
        removeLoadingView();
        paying = false;
        if (shell::network().status() != NetworkState::HospitalWifi)
            return toast("您现在未处于Quorinwifi状态 无法进行加速");
        showLoadingView("正在支付");
        aliPay();
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        paying = false;
        toast(error.isRefusal() ? error.message() : "加载失败");
    };
    HTTPRequest::orderCanPay(orderInfo.order_id, {this, answered}, {this, failed});
}

void ZVProductPayViewController::aliPay()
{
    const auto cents = centsOfAmount(orderInfo.order_money);
    if (!cents) {
        removeLoadingView();
        return toast("订单金额有误，请稍后再试");
    }
    paying = true;
    const UQOrderAliPayTool::Order order{.id = orderInfo.order_id,
                                         .goodsName = orderInfo.score_goods_name,
                                         .goodsDescription = orderInfo.score_goods_desc,
                                         .cents = *cents,
                                         .notifyUrl = notifyAddress()};
    // The tool always answers, also when it could not sign the order, so the loading view always goes.
    const auto done = [this](const PaymentClient::Result& result) {
        removeLoadingView();
        paying = false;
        if (result.resultStatus == PaymentClient::Result::Cancelled)
            return toast("你已取消支付");
        if (result.resultStatus != PaymentClient::Result::Paid)
            return;
        alipayResult = AlixPayResultExt::from(result.resultStatus, result.result);
        confirmPaid();
    };
    UQOrderAliPayTool::aliPayByOrderId(order, {this, done});
}

void ZVProductPayViewController::confirmPaid()
{
    paying = true;
    showLoadingView("正在确认支付结果...");
    // The card may be paid: the page stays until the result, so that it is not paid for again.
    holdPage(true);
    const auto answered = [this](bool paid) {
        removeLoadingView();
        holdPage(false);
        paying = false;
        if (NavigationStack* stack = navigationController())
            stack->push(new ZVConvertSuccessViewController(orderInfo, paid));
        if (paid)
            Notifications::CardOrderStatusChange.post();
    };
    PaymentConfirmation::cardOrder(orderInfo.order_id, {this, answered});
}

void ZVConvertSuccessViewController::initDataForOrder(const ZVOrderInfo& order)
{
    rows = {{order.score_goods_name, order.goodsPrice() + "元"},
            {"数量", order.quantity},
            {"总价", order.order_money + "元"}};
}

void ZVConvertSuccessViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle(paid ? "购买成功" : "支付结果");
    setBackgroundColor(Theme::GroupedBackground);
    add<ImageView>({(Screen::Width - 64) / 2, Screen::NavBarHeight + 36, 64, 64},
                   Picture(paid ? "pointSelect" : "payPending"));
    add<Label>({0, Screen::NavBarHeight + 112, Screen::Width, 28}, paid ? "购买成功！" : "支付结果待确认",
               TextStyle{.size = Theme::TitleSize, .bold = true, .align = Qt::AlignCenter});
    qreal top = Screen::NavBarHeight + 160;
    if (!paid) {
        add<Label>(
            {0, top - 14, Screen::Width, 20}, "如已付款，请稍后在订单中查看",
            TextStyle{.size = Theme::FootnoteSize, .color = WalletLook::Faint, .align = Qt::AlignCenter});
        top += 14;
    }
    for (const auto& [left, right] : rows) {
        auto* row = add<View>({0, top, Screen::Width, OrderRowHeight});
        row->setBackgroundColor(Qt::white);
        row->add<Label>({16, 12, 230, 20}, left,
                        TextStyle{.size = Theme::BodySize, .color = WalletLook::Title});
        row->add<Label>(
            {Screen::Width - 110, 12, 90, 20}, right,
            TextStyle{.size = Theme::BodySize, .color = WalletLook::Caption, .align = Qt::AlignRight});
        row->add<Hairline>(
            {16, OrderRowHeight - Hairline::Thickness, Screen::Width - 16, Hairline::Thickness},
            Theme::LightLine);
        top += OrderRowHeight;
    }
    auto* done = add<Button>({20, top + 30, Screen::Width - 40, 42}, paid ? "查看我的卡券" : "查看我的订单",
                             TextStyle{.size = Theme::LargeSize, .color = Qt::white});
    done->setBackgroundColor(WalletLook::Blue);
    done->setCornerRadius(4);
    done->setOnTap({this, &ZVConvertSuccessViewController::jumpS});
}

void ZVConvertSuccessViewController::jumpS()
{
    if (NavigationStack* stack = routes::mainNav())
        stack->popToRoot();
    PublicConfig::dealayTimeRun({appLifetime(), [] { UQScoreTool::jumpScoreRecord(); }}, 1.5);
}
