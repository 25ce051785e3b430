#pragma once

#include "api/PointsShopCalls.h"
#include "models/MallRecords.h"
#include "platform/core/LatestRequest.h"
#include "routes/MallRoutes.h"
#include "routes/WalletRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ScrollView;
class UQGetMorePoints;
class UQOrderComfirmAddressCell;
class UQOrderComfirmContentCell;
class UQOrderComfirmNonAddressCell;
class UQOrderComfirmPointsCell;

/// "订单确认": the goods, the quantity, the address where one is needed, the user's points and, for money
/// goods, the choice to let points pay part; then places the order and hands over to payment.
class UQOrderComfirmController : public ZVSuperViewController {
public:
    explicit UQOrderComfirmController(const routes::OrderConfirm& route) : order(route) {}

    /// What the order costs, from the confirmation's unit prices.
    struct Sums {
        qint64 points = 0;     ///< points goods: the whole quantity
        qint64 priceCents = 0; ///< money goods: before the deduction
        qint64 totalCents = 0; ///< money goods: what is left to pay, never below 0
    };
    static Sums sums(const UQOrderComfirmModel& info, int quantity, bool deduction);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void downloadDefaultAddressInfo();
    void downloadConfirmInfo();
    void showInfo();
    void layOut();
    bool hasEnoughPoints() const;
    void switchDeduction();
    void chooseAddress();
    void commitOrder();
    /// The goods, and the address that they go to where they are sent.
    UQPointsShopRequest::GoodsOrder goodsOrder() const;
    void commitOrderForPoints();
    void pay();
    /// A submission that failed: the server's reason, the form that says the outcome is not known, or the
    /// result page's failure.
    void failed(const RequestError& error, const QString& unconfirmed, const routes::PayResult& failure);

    const routes::OrderConfirm order;
    std::optional<UQAddressModel> addressInfo;
    std::optional<UQOrderComfirmModel> orderComfirmInfo;
    bool isDeduction = false;
    LatestRequest confirmRequest;

    ScrollView* scrollView = nullptr;
    UQOrderComfirmAddressCell* addressCell = nullptr;
    UQOrderComfirmNonAddressCell* nonAddressCell = nullptr;
    QList<UQOrderComfirmContentCell*> contentCells;
    UQOrderComfirmContentCell* pointsContentCell = nullptr;
    UQOrderComfirmPointsCell* pointsCell = nullptr;
    UQGetMorePoints* getMorePoints = nullptr;
    Label* totalPriceLabel = nullptr;
    Button* commitButton = nullptr;
};
