#pragma once

#include "models/WalletRecords.h"
#include "platform/core/LatestRequest.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

class FqaTopView;
class Hud;
class ListView;
class MyWalletBottomView;
class MyWalletMidView;
class MyWalletTaskMoreView;
class MyWalletTopView;

/// The user's balance and health money, the Alipay account that withdrawals go to, and the account flows
/// of either kind. It reloads whenever it is shown.
class MyWalletController : public ZVSuperViewController {
public:
    /// The kinds of flow, as `click_type` names them.
    enum FlowKind { Balance = 1, HealthMoney = 2 };

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void layOut();
    void loadWalletInfo();
    void getFlowListDataType();
    void chooseKind(int index);
    void askForAccount();
    void getModifyAccountInfo();
    void openExchangeCards();
    void openWithdrawal();
    void openHealthMoney();
    void request(FlowKind kind, const PageLoad<MyWalletModel>& page);
    PagedList<MyWalletModel>& flowsOf(FlowKind kind) { return kind == Balance ? balanceFlows : healthFlows; }
    PagedList<MyWalletModel>& shownFlows() { return flowsOf(FlowKind(currentType)); }
    void dismissLoading();

    MyWalletTopView* myTopView = nullptr;
    MyWalletMidView* myMidView = nullptr;
    MyWalletTaskMoreView* myTaskMoreView = nullptr;
    FqaTopView* myFqaView = nullptr;
    ListView* myTableView = nullptr;
    MyWalletBottomView* myBottomView = nullptr;

    std::optional<WalletSummary> myTopData;
    QString currentModifyAccount;
    int currentType = Balance;
    std::unique_ptr<ListBody> body;
    PagedList<MyWalletModel> balanceFlows;
    PagedList<MyWalletModel> healthFlows;
    LatestRequest walletInfo;
    QPointer<Hud> loading;
};
