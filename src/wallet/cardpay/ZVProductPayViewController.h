#pragma once

#include "models/MallRecords.h"
#include "routes/CardsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// "订单支付": pays a card order through the Alipay client; a paid order opens the purchase result and tells
/// the card lists.
class ZVProductPayViewController : public ZVSuperViewController {
public:
    explicit ZVProductPayViewController(const routes::CardOrderPay& route)
        : orderInfo(ZVOrderInfo::from(route.orderInfo))
    {
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    View* addSection(qreal top, const QString& title);
    void addOrderRow(View* section, int row, const QString& left, const QString& right, const QColor& color);
    void btnClick();
    void aliPay();

    const ZVOrderInfo orderInfo;
    int selectPayRow = 0;
    bool paying = false;
};

/// "购买成功！": the card order that was just paid.
class ZVConvertSuccessViewController : public ZVSuperViewController {
public:
    explicit ZVConvertSuccessViewController(const ZVOrderInfo& order) { initDataForOrder(order); }

    void initDataForOrder(const ZVOrderInfo& order);
    /// Back to the root, and a moment later to the user's cards.
    void jumpS();

protected:
    void viewDidLoad() override;

private:
    QList<std::pair<QString, QString>> rows;
};
