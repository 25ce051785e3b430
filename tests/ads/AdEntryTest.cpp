#include "Common/identity/ZVCommonTool.h"
#include "ads/AdTest.h"
#include "ads/partners/AdwoTool.h"
#include "ads/partners/SMADTool.h"
#include "platform/clients/Analytics.h"
#include "platform/device/Outside.h"
#include "routes/AccountRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/GuideRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Entry : public AdTest {
protected:
    /// Follows the entry's route, and returns what the expected page was opened with.
    template <class Route>
    Route opened(const UQAdvModel& record)
    {
        const auto received = std::make_shared<Route>();
        routes::add<Route>([received](const Route& route) {
            *received = route;
            return new Page;
        });
        AdEntry(record).jumpVC();
        settle();
        EXPECT_TRUE(PageTest::opened<Route>()) << record.type.toStdString() << record.type_2.toStdString();
        routes::mainNav()->popTo(page, false);
        return *received;
    }

    AdEntry adwo(const QString& action, const QString& target) const
    {
        AdEntry filled(entry(AdPartner::Adwo));
        filled.advmodel = std::make_shared<AdwoModel>(
            QJsonObject{{"resultcode", 1}, {"ad", QJsonObject{{"actiontype", action}, {"target", target}}}});
        return filled;
    }
};

TEST_F(Entry, CountsADisplayAndAClickOnceButPingsEveryClick)
{
    ZVCommonTool::saveMac("0a:1b:2c:3d:4e:5f");
    AdEntry ad(entry(AdPartner::Own));
    ad.type.clear();
    ad.show_url += "?os=__OS__&a=__MAC1__&b=__MAC__&id=__IDFA__";
    for (int round = 0; round < 2; ++round) {
        ad.showEvent();
        ad.recordingByUQadvStatisticsType(AdStatistic::Display);
        ad.loadBaiduAdvFialse();
        ad.jumpVC();
    }
    settle();

    EXPECT_THAT(logs(), ElementsAre("0:1", "0:2", "0:4", "0:4"));
    EXPECT_EQ(sandbox.last("adlog.json")["ad_seat_id"], "somewhere");
    EXPECT_THAT(pings(), ElementsAre("slot/click", "slot/click", "slot/show"));
    EXPECT_EQ(sandbox.last("slot/show").target,
              "/track/slot/show?os=1&a=0a:1b:2c:3d:4e:5f&b=0a1b2c3d4e5f&id=" + ZVCommonTool::getIdfaString());
    EXPECT_EQ(depth(), 1);
}

TEST_F(Entry, OpensWhatItsRouteNames)
{
    using namespace routes;
    const QString url = "https://ads.example/a";

    EXPECT_FALSE(opened<Web>({.type = "0", .url = url, .is_share = true}).needHideShare);
    EXPECT_EQ(opened<Goods>({.type = "2", .url_native_id = "31"}).goodsId, "31");
    opened<Shop>({.type = "2"});
    EXPECT_EQ(Analytics::eventCount("Welfare_Card_click"), 2);
    EXPECT_TRUE(opened<Question>({.type = "3", .url_native_id = "8"}).showRightMoreBtn);
    EXPECT_EQ(opened<Questions>({.type = "3"}).clickFrom, "3");
    opened<HealthServices>({.type = "4"});
    EXPECT_EQ(opened<WebShop>({.type = "5", .url = url}).loadUrl, url);
    EXPECT_EQ(opened<Circle>({.type = "6", .type_2 = "2", .url_native_id = "12"}).typeId, 12);
    EXPECT_EQ(opened<Topic>({.type = "6", .type_2 = "3", .url_native_id = "13"}).talkingId, 13);
    EXPECT_EQ(opened<Post>({.type = "6", .type_2 = "4", .url_native_id = "14"}).contentId, 14);
    opened<Experts>({.type = "6", .type_2 = "6"});
    EXPECT_EQ(opened<PointsMallWeb>({.type = "7", .url = url}).duibaURL, url);
    EXPECT_EQ(opened<ShopCategory>({.type = "8"}).titleString, "卡券");
    opened<EarlyBird>({.type = "9"});

    const UQAdvModel ownPage{.type = "6", .type_2 = "5"};
    opened<PromptLogin>(ownPage);
    const QString userId = logIn();
    EXPECT_EQ(opened<PersonalPage>(ownPage).userId, userId);
}

TEST_F(Entry, OnlyWebAddressesAndStoreLinksOpen)
{
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "tel:110", "sms:110", "/relative"}) {
        for (const char* type : {"0", "1", "5", "7"})
            AdEntry({.type = type, .url = url}).jumpVC();
        AdEntry({.url = url}).jumpAdvVCNoneOpen();
        adwo("1", url).jumpAdvVCNoneOpen();
        adwo("3", url).jumpAdvVCNoneOpen();
    }
    adwo("2", "https://ads.example/a").jumpAdvVCNoneOpen();
    settle();
    EXPECT_EQ(depth(), 1);
    EXPECT_THAT(Device::openedAddresses(), IsEmpty());

    AdEntry({.type = "1", .url = "https://ads.example/a"}).jumpVC();
    adwo("3", "itms-apps://store.example/app/7").jumpAdvVCNoneOpen();
    EXPECT_THAT(Device::openedAddresses(),
                ElementsAre(QUrl("https://ads.example/a"), QUrl("https://store.example/app/7")));
}

TEST_F(Entry, KnowsWhereATapOnTheSplashLeads)
{
    using enum AdLanding::Place;
    AdEntry own(entry(AdPartner::Own));
    EXPECT_EQ(own.splashLanding().place, Inside);
    own.type = "4";
    EXPECT_EQ(own.splashLanding().place, Outside);
    EXPECT_EQ(adwo("3", own.url).splashLanding().place, Outside);

    AdEntry sm(entry(AdPartner::SM));
    EXPECT_EQ(sm.splashLanding().place, Nowhere);
    const QJsonObject ad{{"title", "燕麦"}, {"desc", "低糖"}, {"link", own.url}};
    sm.advmodel = std::make_shared<SMADModel>(QJsonObject{{"ads", QJsonArray{ad}}});
    const AdLanding landing = sm.splashLanding();
    EXPECT_THAT((QStringList{landing.title, landing.content, landing.url}),
                ElementsAre("燕麦", "低糖", own.url));
}

TEST_F(Entry, ComesBackFromTheCacheUncounted)
{
    EXPECT_FALSE(AdEntry::getAdvModelByKey("kept"));
    AdEntry ad(entry(AdPartner::Own));
    ad.showEvent();
    ad.saveDataByKey("kept");

    const AdEntryPtr restored = AdEntry::getAdvModelByKey("kept");
    ASSERT_TRUE(restored);
    restored->showEvent();
    settle();
    EXPECT_THAT(pings(), ElementsAre("slot/show", "slot/show"));
}

} // namespace
