#include "cards/buy/UQCreditsExchangeViewController.h"

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/text/Quantities.h"
#include "api/GoodsCalls.h"
#include "platform/controls/Alert.h"
#include "points/records/ZVCreditsProductView.h"
#include "routes/PointsRoutes.h"
#include "services/LoginGate.h"
#include "ui/bars/UQSegmentView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal CreditsHeight = 44;
constexpr qreal SegmentHeight = 40;
constexpr qreal Inset = 15;
enum List { ForPoints = 0, ForMoney = 1 };

} // namespace

void UQCreditsExchangeViewController::setCredits(const QString& points)
{
    credits = points;
    if (creditsLabel)
        creditsLabel->setText("我的积分：" + (credits.isEmpty() ? QString(NoFigure) : credits));
}

void UQCreditsExchangeViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("卡券兑换");
    setBackgroundColor(Theme::GroupedBackground);
    setRightBy(
        "兑换记录",
        {this, [] {
             PublicConfig::authenticateRun({appLifetime(), [] { routes::push(routes::PointsRecords{}); }});
         }});

    auto* strip = add<View>({0, Screen::NavBarHeight, Screen::Width, CreditsHeight});
    strip->setBackgroundColor(Qt::white);
    creditsLabel = strip->add<Label>({Inset, 0, Screen::Width - 2 * Inset, CreditsHeight}, QString(),
                                     TextStyle{.size = Theme::LeadSize});
    setCredits(credits);

    segment = add<UQSegmentView>({0, strip->bottom() + 10, Screen::Width, SegmentHeight});
    segment->setBackgroundColor(Qt::white);
    segment->reload({"积分兑换", "现金购买"});
    segment->onSelect = {this, &UQCreditsExchangeViewController::showList};

    const Frame listFrame{0, segment->bottom(), Screen::Width, Screen::Height - segment->bottom()};
    for (int type : {ForPoints, ForMoney}) {
        auto* list = add<ZVCreditsProductView>(listFrame, type);
        list->btnClick = {this, [this, list](int index) {
                              const ProductInfo product = list->products().at(index);
                              list->productType() == ForPoints ? exchange(product) : order(product);
                          }};
        lists[type] = list;
    }
    showList(ForPoints);
}

void UQCreditsExchangeViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    requestCredits();
}

void UQCreditsExchangeViewController::requestCredits()
{
    if (!ZVUser_Info::hasLogin())
        return;
    HTTPRequest::userGetScore({this, [this](int points) { setCredits(QString::number(points)); }}, {});
}

void UQCreditsExchangeViewController::showList(int index)
{
    lists[ForPoints]->setHidden(index != ForPoints);
    lists[ForMoney]->setHidden(index != ForMoney);
}

void UQCreditsExchangeViewController::exchange(const ProductInfo& product)
{
    PublicConfig::authenticateRun(
        {this, [this, product] {
             const auto exchanged = [this] {
                 hideAllHuds(this);
                 showSuccess("兑换成功，可在我的卡券中使用");
                 requestCredits();
                 Notifications::CardOrderStatusChange.post();
             };
             const auto failed = [this](const RequestError& error) {
                 hideAllHuds(this);
                 showError(error.message());
             };
             const auto confirmed = [this, product, exchanged, failed] {
                 showLoading({}, this);
                 HTTPRequest::scoreExchange(product.id, {this, exchanged}, {this, failed});
             };
             showAlert({}, QString("确定用%1积分兑换%2吗？").arg(product.score).arg(product.productName),
                       {AlertAction::cancel("取消"), {"确定", {this, confirmed}}});
         }});
}

void UQCreditsExchangeViewController::order(const ProductInfo& product)
{
    if (product.isForSale())
        routes::push(routes::CardOrderConfirm{.product = product});
}
