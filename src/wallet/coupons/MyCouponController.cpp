#include "wallet/coupons/MyCouponController.h"

#include "api/WalletCalls.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/scroll/ListView.h"
#include "routes/PointsRoutes.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"
#include "wallet/WalletLook.h"
#include "wallet/coupons/MyCouponHealthCell.h"

namespace {

constexpr qreal BottomHeight = 40;
constexpr qreal ButtonInset = 10;
constexpr qreal ButtonGap = 5;
constexpr qreal ButtonRadius = 5;
constexpr qreal EmptyPictureWidth = 120;
constexpr qreal EmptyPictureHeight = 90;
constexpr qreal EmptyPictureTop = 140;
constexpr int Use = 1;

} // namespace

void MyCouponController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    Analytics::event("GoldCard_vist", "健康金兑换卡页_页面访问");
    setCurrentTitle("我的卡券");
    setBackgroundColor(Theme::GroupedBackground);
    layOut();
    getCoupontData();
}

void MyCouponController::layOut()
{
    myBottom = add<View>({0, Screen::Height - BottomHeight, Screen::Width, BottomHeight});
    myBottom->setBackgroundColor(Qt::white);
    btnMore = myBottom->add<Button>(
        {ButtonInset, ButtonGap, Screen::Width - 2 * ButtonInset, BottomHeight - 2 * ButtonGap}, QString(),
        TextStyle{.size = Theme::LargeSize, .color = Qt::white});
    btnMore->setBackgroundColor(WalletLook::Blue);
    btnMore->setCornerRadius(ButtonRadius);
    btnMore->setAccessibleName("获取兑换卡");
    btnMore->setOnTap({this, &MyCouponController::buttonOnClickGetCoupon});

    const Frame tableFrame{0, Screen::NavBarHeight, Screen::Width, myBottom->top() - Screen::NavBarHeight};
    myTableView = add<ListView>(tableFrame);
    myTableView->setBackgroundColor(Theme::GroupedBackground);
    myTableView->showsSeparators = false;
    myTableView->rowHeight = MyCouponHealthCell::Height;
    myTableView->rowCount = [this](int) { return int(myCouponArr.size()); };
    myTableView->rowFor = [this](RowIndex index) {
        auto* cell = myTableView->reuse<MyCouponHealthCell>();
        cell->setData(myCouponArr.at(index.row));
        return cell;
    };
    myTableView->onSelect = {this, [this](RowIndex index) { didSelectCard(myCouponArr.at(index.row)); }};

    myCoverView = add<View>(tableFrame);
    myCoverView->setBackgroundColor(Theme::GroupedBackground);
    myCoverView->add<ImageView>(
        {(Screen::Width - EmptyPictureWidth) / 2, EmptyPictureTop, EmptyPictureWidth, EmptyPictureHeight},
        Picture("imgWallertishi"));
    myCoverView->setInteractive(false);
    myCoverView->hide();
}

void MyCouponController::dismissLoading()
{
    if (loading)
        loading->dismiss(false);
}

void MyCouponController::getCoupontData()
{
    dismissLoading();
    loading = showLoading(QString(), this);
    const auto arrived = [this](const ExchangeCardList& list) {
        dismissLoading();
        myCouponArr = list.cardList;
        btnMore->setTitle(list.desc);
        url = list.h5_url;
        myTableView->reloadData();
        myCoverView->setVisible(myCouponArr.isEmpty());
    };
    const auto failed = [this](const RequestError& error) {
        dismissLoading();
        showError(error.message(), this);
        // The server's no still says whether there is a card to show.
        if (error.isRefusal())
            myCoverView->setVisible(myCouponArr.isEmpty());
    };
    UQHomeRequest::getMyExchangeCardListRequestsuccess({this, arrived}, {this, failed});
}

void MyCouponController::didSelectCard(const ExchangeCard& card)
{
    if (!card.isUsable())
        return;
    Analytics::event("GoldCard_Use_click", "健康金兑换卡_卡券兑换点击");
    const int cardId = card.cardId;
    UQAlertController::showAlert("是否使用", QString(), "取消", {"使用"},
                                 {this, [this, cardId](int index, const QString&) {
                                      if (index == Use)
                                          getUseCoupontDataCardId(cardId);
                                  }});
}

void MyCouponController::getUseCoupontDataCardId(int cardId)
{
    dismissLoading();
    loading = showLoading(QString(), this);
    // Health money may be on its way: the page stays until the answer says whether the card was used.
    holdPage(true);
    const auto used = [this] {
        dismissLoading();
        holdPage(false);
        getCoupontData();
        freshData();
    };
    const auto failed = [this](const RequestError& error) {
        dismissLoading();
        holdPage(false);
        if (error.mayHaveBeenDone())
            return unconfirmed();
        showError(error.message(), this);
    };
    UQHomeRequest::getUseExchangeCardRequestcardId(cardId, {this, used}, {this, failed});
}

void MyCouponController::unconfirmed()
{
    // The answer was lost, and perhaps not the card's use: the list and the wallet read it again.
    getCoupontData();
    freshData();
    UQAlertController::showAlert("兑换未能确认", "请在列表中查看兑换卡是否已使用", "确定");
}

void MyCouponController::buttonOnClickGetCoupon()
{
    Analytics::event("GoldCard_GetCard_click", "健康金兑换卡_兑换卡获取点击");
    if (!url.isEmpty())
        return routes::push(routes::PointsMallWeb{.duibaURL = url});
    UQAlertController::showAlert("暂无健康金兑换卡可以兑换", QString(), "确定");
}
