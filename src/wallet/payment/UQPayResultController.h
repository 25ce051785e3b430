#pragma once

#include "models/MallRecords.h"
#include "routes/WalletRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ImageView;

/// "支付详情": how a money payment or a points exchange of a mall order ended, or that the server has not
/// confirmed it, with its code, card number or password to copy, and the ways on to the user's cards and
/// orders.
class UQPayResultController : public ZVSuperViewController {
public:
    explicit UQPayResultController(const routes::PayResult& route);

    /// A product type that no form fits shows the plain result with the order number and amount.
    enum ProType { Goods = 1, Code = 4, Card = 5 };

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void layOut();
    void chooseForm();
    void showResult(bool success, const QString& successText, const QString& failureText);
    void initViewWithMoney();
    void initViewUnconfirmed(const routes::Unconfirmed& unconfirmed);
    void otherGoods();
    void initViewWithCode();
    void initViewWithCardPwd();
    void setOrderLines(int count);
    void copyCode();
    void copyPwd();
    void myOrders();
    void goBack() override;

    const routes::PayResult route;
    const UQOrderResultForPoints pointResult;

    ImageView* resultIcon = nullptr;
    Label* resultLabel = nullptr;
    View* orderInfoView = nullptr;
    Label* paymentLabel = nullptr;
    Label* orderIdLabel = nullptr;
    Label* paymentTypeLabel = nullptr;
    Label* label4 = nullptr;
    Button* useButton = nullptr;
    Button* myCardsButton = nullptr;
    Button* buttonForCopy = nullptr;
    Button* secongButton = nullptr;
    Button* ordersButton = nullptr;
};
