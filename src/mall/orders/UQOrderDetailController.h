#pragma once

#include "models/MallRecords.h"
#include "platform/core/Clock.h"
#include "routes/MallRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ImageView;
class ScrollView;
class UQUnPayOrderTitleView;

/// "订单详情": one order's state, address, goods, deduction, total, number and time, and the codes of a
/// coupon or card. An unpaid one counts down the time left to pay, and can be cancelled or paid.
class UQOrderDetailController : public ZVSuperViewController {
public:
    explicit UQOrderDetailController(const routes::OrderDetail& route) : recordId(route.recordId) {}

    /// "去支付(还剩2分5秒)".
    static QString payTitle(qint64 seconds);

protected:
    void viewDidLoad() override;
    void didLeaveStack() override;
    void reLoadView() override;

private:
    void downOrderDetail();
    void initTitleView();
    void initOrderDetailInfo();
    void showCountDownView(qint64 seconds);
    void downCount();
    void expire();
    void stop();
    void cancelOrder();
    void pay();
    /// The coupon's code or the card's number, or the card's password.
    enum class Copied { Code, Password };
    void copy(Copied what);
    void layOut();

    const QString recordId;
    std::optional<UQOrderDetailModel> orderDetail;
    /// When the time to pay runs out.
    QDateTime deadline;
    Timer timer;

    ScrollView* scrollView = nullptr;
    View* topView = nullptr;
    ImageView* orderIcon = nullptr;
    Label* orderTitleLabel = nullptr;
    UQUnPayOrderTitleView* unpayInfoView = nullptr;
    View* addressView = nullptr;
    Label* userInfoLabel = nullptr;
    Label* addressInfoLabel = nullptr;
    View* goodsView = nullptr;
    Label* goodsNameLabel = nullptr;
    Label* goodsInfoLabel = nullptr;
    View* row2View = nullptr;
    Label* pointInfoLabel = nullptr;
    Label* pointMoneyLabel = nullptr;
    View* totalView = nullptr;
    Label* totalPriceLabel = nullptr;
    View* row4View = nullptr;
    QList<Label*> orderLines;
    Button* buttonForCopy = nullptr;
    Button* buttonForCopyPwd = nullptr;
    View* payView = nullptr;
    Button* payButton = nullptr;
};
