#include "wallet/page/MyWalletController.h"

#include "api/WalletCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "platform/controls/TextField.h"
#include "platform/scroll/ListView.h"
#include "routes/PointsRoutes.h"
#include "routes/WalletRoutes.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/bars/FqaTopView.h"
#include "ui/overlays/Messages.h"
#include "wallet/page/MyWalletViews.h"

namespace {

constexpr qreal BlockGap = 8;
constexpr qreal TabsHeight = 45;
constexpr int FlowPageSize = 10;

/// The error overlay says why, and of a refusal without words says nothing.
void showFailure(const RequestError& error, Page* page)
{
    if (const QString text = error.message(); !text.isEmpty())
        showError(text, page);
}

} // namespace

void MyWalletController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    Analytics::event("Wallet_vist", "我的钱包_页面访问");
    setCurrentTitle("我的钱包");
    hideLine();
    navgationView->hide();
    statusBarStyle = StatusBarStyle::Light;
    setBackgroundColor(Theme::GroupedBackground);
    currentType = Balance;
    layOut();
}

void MyWalletController::layOut()
{
    myTopView = add<MyWalletTopView>({0, 0, Screen::Width, MyWalletTopView::Height});
    myTopView->backCallback = {this, [this] { backEvent(); }};
    myTopView->onModifyAlipay = {this, &MyWalletController::askForAccount};

    myMidView = add<MyWalletMidView>({0, myTopView->bottom(), Screen::Width, MyWalletMidView::Height});
    myTaskMoreView = add<MyWalletTaskMoreView>(
        {0, myMidView->bottom() + BlockGap, Screen::Width, MyWalletTaskMoreView::Height});
    myTaskMoreView->onMore = {this, &MyWalletController::openExchangeCards};

    myFqaView = add<FqaTopView>({0, myTaskMoreView->bottom() + BlockGap, Screen::Width, TabsHeight},
                                QStringList{"余额", "健康金"});
    myFqaView->onSelect = {this, &MyWalletController::chooseKind};

    const qreal bottomTop = Screen::Height - MyWalletBottomView::Height;
    myBottomView = add<MyWalletBottomView>({0, bottomTop, Screen::Width, MyWalletBottomView::Height});
    myBottomView->onLeft = {this, &MyWalletController::openWithdrawal};
    myBottomView->onRight = {this, &MyWalletController::openHealthMoney};

    const qreal tableTop = myFqaView->bottom();
    myTableView = add<ListView>({0, tableTop, Screen::Width, bottomTop - tableTop});
    myTableView->setBackgroundColor(Theme::GroupedBackground);
    myTableView->showsSeparators = false;
    myTableView->rowHeight = MyWalletLogCell::Height;
    myTableView->rowCount = [this](int) { return int(shownFlows().items().size()); };
    myTableView->rowFor = [this](RowIndex index) {
        auto* cell = myTableView->reuse<MyWalletLogCell>();
        cell->setData(shownFlows().items().at(index.row));
        return cell;
    };

    // Each kind keeps its own rows and paging, so that a late page of one never lands under the other.
    body = std::make_unique<ListBody>(myTableView, RefreshLook::None);
    const PagedListOptions options{
        .paging = {.pageSize = FlowPageSize, .firstPage = 0, .end = ListEnd::ShortPage},
        .showsLoading = false,
        .showsFailedView = false,
        .toast = FailureToast::Never,
        .refreshesOnPull = false};
    balanceFlows.attach(*body, options, [this](const auto& page) { request(Balance, page); });
    healthFlows.attach(*body, options, [this](const auto& page) { request(HealthMoney, page); });
    for (PagedList<MyWalletModel>* flows : {&balanceFlows, &healthFlows})
        flows->onFailed = {this, [this, flows](const RequestError& error) {
                               if (flows->isShown())
                                   showFailure(error, this);
                           }};
    myFqaView->select(0);
    body->show(&balanceFlows);
}

void MyWalletController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    loadWalletInfo();
    getFlowListDataType();
}

void MyWalletController::dismissLoading()
{
    if (loading)
        loading->dismiss(false);
}

void MyWalletController::loadWalletInfo()
{
    dismissLoading();
    loading = showLoading(QString(), this);
    const auto arrived = [this](const WalletSummary& summary) {
        walletInfo.drop();
        dismissLoading();
        myTopData = summary;
        myTopView->setData(summary);
        myMidView->setData(summary);
        myTaskMoreView->setData(summary);
        myBottomView->setWithdrawable(true);
    };
    const auto failed = [this](const RequestError& error) {
        walletInfo.drop();
        dismissLoading();
        showFailure(error, this);
    };
    const QObject* owner = walletInfo.renew();
    UQHomeRequest::getMyWalletInfoRequestsuccess({owner, arrived}, {owner, failed});
}

void MyWalletController::getFlowListDataType()
{
    shownFlows().refresh();
}

void MyWalletController::request(FlowKind kind, const PageLoad<MyWalletModel>& page)
{
    UQHomeRequest::getMyAcountFlowListRequestPageNo(page.number, page.size, kind, page.success, page.failure);
}

void MyWalletController::chooseKind(int index)
{
    currentType = index + 1;
    body->show(&shownFlows());
    getFlowListDataType();
}

void MyWalletController::askForAccount()
{
    const auto typed = [this](const QString& account) {
        if (account.isEmpty())
            return;
        currentModifyAccount = account;
        getModifyAccountInfo();
    };
    showInputAlert("修改支付宝账号", QString(), "取消", "修改", {this, typed});
}

void MyWalletController::getModifyAccountInfo()
{
    if (currentModifyAccount.isEmpty())
        return;
    dismissLoading();
    loading = showLoading(QString(), this);
    const auto changed = [this] {
        dismissLoading();
        currentModifyAccount.clear();
        showSuccess("上传成功", this);
        loadWalletInfo();
    };
    const auto failed = [this](const RequestError& error) {
        dismissLoading();
        currentModifyAccount.clear();
        showFailure(error, this);
    };
    UQHomeRequest::getModifyAccountInfoRequestaccount(currentModifyAccount, {this, changed}, {this, failed});
}

void MyWalletController::openExchangeCards()
{
    Analytics::event("Wallet_GetCard_click", "我的钱包_兑换卡获取点击");
    if (myTopData && !myTopData->cardH5Url.isEmpty())
        return routes::push(routes::PointsMallWeb{.duibaURL = myTopData->cardH5Url});
    UQAlertController::showAlert("暂无健康金兑换卡可以兑换", QString(), "确定");
}

void MyWalletController::openWithdrawal()
{
    Analytics::event("Wallet_Money_click", "我的钱包_余额提现点击");
    routes::push(routes::Withdraw{}, navigationController());
}

void MyWalletController::openHealthMoney()
{
    Analytics::event("Wallet_GoldCard_click", "我的钱包_健康金提取点击");
    const auto fresh = [this] {
        loadWalletInfo();
        getFlowListDataType();
    };
    routes::push(routes::HealthMoneyCards{.freshData = {this, fresh}}, navigationController());
}
