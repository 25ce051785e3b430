#pragma once

#include "models/MallRecords.h"
#include "platform/core/Clock.h"
#include "routes/WalletRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class Hud;
class ListView;
class UQOnlinePayHeader;
class UQUnPayOrderTitleView;

/// "在线支付": pays a mall order from the balance, through the Alipay client or on the bank's page, before
/// its time to pay runs out. The time is a deadline on the clock, so covering the page or leaving the
/// application loses none of it.
class UQOnlinePayController : public ZVSuperViewController {
public:
    explicit UQOnlinePayController(const routes::OnlinePay& route)
        : route(route), totalCents(route.totalCents)
    {
    }

    /// Tells the order lists that the order was paid or has expired.
    static void postOrderStatusDidChanged(const QString& orderId);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void downloadPaymentList();
    void listArrived(const QList<UQPaymentModel>& list);
    void startCountdown(qint64 seconds);
    void downCount();
    void updateCountDownText(qint64 seconds);
    void expire();
    void disablePayButton();
    void choose(int index);
    bool canChoose(const UQPaymentModel& payment) const;
    void reloadTable();
    void pay();
    void payByBalance(UQPaymentModel payment);
    void checked(const UQStockCheck& stock, UQPaymentModel payment);
    void alipay(const UQPaymentModel& payment);
    void bankPay(const QString& address, const UQPaymentModel& payment);
    void jumpResult(bool paid, const UQPaymentModel& payment);
    /// Shows the payment as done only once the server has the order as paid.
    void confirmPaid(const UQPaymentModel& payment);
    /// The result page of a payment made in this way.
    routes::PayResult paidWith(const UQPaymentModel& payment) const;
    void dismissLoading();

    const routes::OnlinePay route;
    qint64 totalCents = 0;
    QList<UQPaymentModel> paymentList;
    int indexOfPayment = -1;
    UQOnlinePayHeader* headerView = nullptr;
    UQUnPayOrderTitleView* countDownView = nullptr;
    ListView* tableView = nullptr;
    Button* payButton = nullptr;
    Timer timer;
    std::optional<QDateTime> deadline;
    bool expired = false;
    /// A purchase check or a payment is under way.
    bool paying = false;
    QPointer<Hud> loading;
};
