#include "Common/location/UQLocationService.h"
#include "WifiTest.h"
#include "routes/PointsRoutes.h"
#include "routes/WebRoutes.h"
#include "routes/WifiRoutes.h"

namespace {

class SpeedUpPage : public WifiTest {
protected:
    void didLaunch() override
    {
        WifiTest::didLaunch();
        routes::add<routes::Web>([this](const routes::Web& web) {
            openedUrl = web.url;
            return new Page;
        });
    }

    QString openedUrl;
};

TEST_F(SpeedUpPage, InAHospitalItListsServicesAndSponsors)
{
    open(routes::SpeedInternet{});
    shot("speed-up");
    tap("电脑上网");
    EXPECT_EQ(home->opened.level, "2");

    tap("暖心营养餐");
    EXPECT_TRUE(openedUrl.contains("/pages/sponsor"));
    sandbox.fail("speedUpNetHasSn.json");
    back();
    EXPECT_EQ(sandbox.count("speedUpNetHasSn.json"), 2);
    EXPECT_TRUE(shows("电脑上网"));
    EXPECT_FALSE(showsNow("努力加载中"));
}

TEST_F(SpeedUpPage, TheNewMarkGoesForGoodOnceItsServiceWasOpened)
{
    const routes::SpeedInternet assistant{routes::SpeedInternet::ShowType::VisitAssistant};
    open(assistant);
    shot("visit-assistant");
    tap("预约挂号");
    EXPECT_EQ(texts().count("NEW"), 1);
    tap("院内检查");
    EXPECT_FALSE(showsNow("NEW"));

    restart();
    open(assistant);
    EXPECT_TRUE(shows("院内检查"));
    EXPECT_FALSE(showsNow("NEW"));
}

TEST_F(SpeedUpPage, ElsewhereItExplainsItself)
{
    moveTo("4g");
    open(routes::SpeedInternet{});
    shot("speed-up-outside");
    EXPECT_EQ(sandbox.count("speedUpNetHasSn.json") + sandbox.count("davudiroviz_banner.json"), 0);
    tap("上网说明");
    shot("speed-up-example");
    back();
    tap("上网说明");
    tap("我知道了");
    tap("去赚积分");
    EXPECT_TRUE(opened<routes::EarnPoints>());
}

TEST_F(SpeedUpPage, HospitalsComeByPageAndByCity)
{
    moveTo("4g");
    UQLocationService::instanceService().startLocation();
    open(routes::SpeedInternet{});
    tap("查看医院名单");
    EXPECT_EQ(sandbox.last("hospitalList.json").keys().join(' '), "pageNo pageSize station_y station_x");
    shot("hospitals");
    tap("杭州湖滨医院");
    EXPECT_TRUE(openedUrl.contains("/pages/hospital"));
    back();

    sandbox.fail("hospitalList.json");
    scrollTo("上拉加载更多");
    tap("上拉加载更多");
    sandbox.restore();
    advance(3s);
    sandbox.clearRequests();
    tap("上拉加载更多");
    EXPECT_EQ(sandbox.last("hospitalList.json")["pageNo"], "2");

    tap("杭州市");
    tap("广东省");
    tap("广州市");
    EXPECT_EQ(sandbox.last("hospitalList.json").keys().join(' '), "pageNo pageSize province_code city_code");
    EXPECT_EQ(sandbox.last("hospitalList.json")["pageNo"], "1");
    EXPECT_FALSE(texts().filter(QRegularExpression("^广州.*院")).isEmpty());
    EXPECT_FALSE(showsNow("杭州"));
}

} // namespace
