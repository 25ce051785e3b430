#pragma once

#include "models/MallRecords.h"
#include "routes/CardsRoutes.h"
#include "services/payment/UQOrderAliPayTool.h"
#include "ui/page/ZVSuperViewController.h"

/// "订单支付": pays a card order through the Alipay client; a paid order opens the purchase result and tells
/// the card lists.
class ZVProductPayViewController : public ZVSuperViewController {
public:
    explicit ZVProductPayViewController(const routes::CardOrderPay& route) : orderInfo(route.orderInfo) {}

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    View* addSection(qreal top, const QString& title);
    void addOrderRow(View* section, int row, const QString& left, const QString& right, const QColor& color);
    void btnClick();
    void aliPay();
    /// A purchase is done only once the server has the order as paid.
    void confirmPaid();

    const ZVOrderInfo orderInfo;
    int selectPayRow = 0;
    bool paying = false;
    /// The payment client's word on the last payment.
    std::optional<AlixPayResultExt> alipayResult;
};

/// "购买成功！": the card order that was just paid; or, where the server does not have it as paid yet, that
/// its payment is still to be confirmed.
class ZVConvertSuccessViewController : public ZVSuperViewController {
public:
    explicit ZVConvertSuccessViewController(const ZVOrderInfo& order, bool paid = true) : paid(paid)
    {
        initDataForOrder(order);
    }

    void initDataForOrder(const ZVOrderInfo& order);
    /// Back to the root, and a moment later to the user's cards.
    void jumpS();

protected:
    void viewDidLoad() override;

private:
    const bool paid;
    QList<std::pair<QString, QString>> rows;
};
