#include "cards/buy/UQCreditsExchangeViewController.h"

#include "Common/session/ZVUser_Info.h"
#include "Common/text/Quantities.h"
#include "api/GoodsCalls.h"
#include "points/records/ZVCreditsProductView.h"
#include "routes/PointsRoutes.h"
#include "services/LoginGate.h"
#include "ui/bars/UQSegmentView.h"

namespace {

constexpr qreal CreditsHeight = 44;
constexpr qreal SegmentHeight = 40;
constexpr qreal Inset = 15;
enum List { ForPoints = 0, ForMoney = 1 };

} // namespace

void UQCreditsExchangeViewController::setCredits(const QString& points)
{
    credits = points;
    if (!creditsLabel)
        return;
    if (credits.isEmpty())
        creditsLabel->setText(ZVUser_Info::hasLogin() ? "我的积分：" + QString(NoFigure)
                                                      : "登录后可用积分兑换");
    else
        creditsLabel->setText("我的积分：" + credits);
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
        list->btnClick = {this, [list](int index) {
                              routes::push(
                                  routes::CardProductDetail{.productId = list->products().at(index).id});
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
        return setCredits({});
    HTTPRequest::userGetScore({this, [this](int points) { setCredits(QString::number(points)); }}, {});
}

void UQCreditsExchangeViewController::showList(int index)
{
    lists[ForPoints]->setHidden(index != ForPoints);
    lists[ForMoney]->setHidden(index != ForMoney);
}
