#pragma once

#include "models/WalletRecords.h"
#include "routes/WalletRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class Hud;
class ListView;

/// "我的卡券": the health-money exchange cards, to use one, or to find more on the points mall's page.
class MyCouponController : public ZVSuperViewController {
public:
    explicit MyCouponController(const routes::HealthMoneyCards& route) : freshData(route.freshData) {}

    void getCoupontData();
    void getUseCoupontDataCardId(int cardId);
    void buttonOnClickGetCoupon();

protected:
    void viewDidLoad() override;

private:
    void layOut();
    void didSelectCard(const ExchangeCard& card);
    void dismissLoading();
    /// A use whose answer was lost: the card may be used, and its health money in the wallet.
    void unconfirmed();

    const Action freshData;
    QList<ExchangeCard> myCouponArr;
    QString url;
    View* myBottom = nullptr;
    Button* btnMore = nullptr;
    ListView* myTableView = nullptr;
    View* myCoverView = nullptr;
    QPointer<Hud> loading;
};
