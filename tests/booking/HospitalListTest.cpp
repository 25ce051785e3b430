#include "Common/Notifications.h"
#include "Common/location/UQLocationService.h"
#include "Common/shell/Network.h"
#include "PagingTest.h"
#include "booking/city/UQSelectCityVC.h"
#include "routes/GuideRoutes.h"
#include "routes/WebRoutes.h"

namespace {

const QString List = "hospital_List.json";
const QString Cities = "prov_city.json";
const QString Current = "current_hospital.json";

QJsonObject province(const QString& name, const QString& cityCode, const QString& cityName)
{
    return {{"code", "p" + cityCode},
            {"name", name},
            {"city_list", QJsonArray{QJsonObject{{"code", cityCode}, {"name", cityName}}}}};
}

class BookingHospitalList : public PagingTest {
protected:
    void openList() { open(routes::BookingHospitals{}); }

    void pickCity(const QString& provinceName, const QString& cityName)
    {
        tap("选择城市");
        tap(provinceName);
        tap(cityName);
    }
};

TEST_F(BookingHospitalList, StartsInTheLocatedCityOrElseInHangzhou)
{
    for (const auto& [located, code] : {std::pair{"宁波", "330200"}, {"拉萨市", "330100"}, {"", "330100"}}) {
        UQLocationService::instanceService().setCureentCityName(located);
        sandbox.clearRequests();
        openList();
        EXPECT_EQ(sandbox.count(List), 1) << located;
        EXPECT_EQ(sandbox.last(List)["prov_code"], "330000");
        EXPECT_EQ(sandbox.last(List)["city_code"], code) << located;
        back();
    }
}

TEST_F(BookingHospitalList, AFailedPageIsAskedForAgain)
{
    openList();
    sandbox.fail(List);
    EXPECT_EQ(pullUpFor(List), "2");
    sandbox.restore(List);
    tap("刷新重试");
    EXPECT_EQ(sandbox.last(List)["pageNo"], "2");
    scrollTo("杭州天目清源医院");
    EXPECT_EQ(pullUpFor(List), "");
}

TEST_F(BookingHospitalList, AfterAFailedStartTheFiltersStayInReachAndARetryLoadsAllThatFailed)
{
    shell::network().setStatus(NetworkState::HospitalWifi);
    for (const QString& path : {List, Current, QString("banner/ios/home_big_banner.html")})
        sandbox.fail(path);
    openList();
    EXPECT_TRUE(shows("刷新重试"));
    shot("hospitals-failed");
    tap("筛选");
    tap("三级乙等");
    EXPECT_EQ(sandbox.last(List)["level"], "2");
    EXPECT_TRUE(shows("刷新重试"));

    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("当前所在的医院"));
    EXPECT_TRUE(showsNow("横幅1"));
    EXPECT_EQ(sandbox.last(List)["level"], "2");
}

TEST_F(BookingHospitalList, TheFormerCitysLateReplyIsDropped)
{
    sandbox.stallNext(List);
    openList();
    pickCity("江苏省", "无锡市");
    sandbox.release();
    settle();
    EXPECT_TRUE(shows("无锡蠡湖医院"));
    EXPECT_FALSE(showsNow("杭州湖滨医院"));
}

TEST_F(BookingHospitalList, TheCurrentHospitalShowsOnItsWifiAndOutlivesAFailedList)
{
    openList();
    EXPECT_EQ(sandbox.count(Current), 0);

    shell::network().setStatus(NetworkState::HospitalWifi);
    Notifications::LoginSuccess.post();
    EXPECT_TRUE(shows("当前所在的医院"));
    EXPECT_EQ(sandbox.count(List), 2);
    shot("hospitals");

    sandbox.fail(List);
    pickCity("江苏省", "无锡市");
    EXPECT_TRUE(canTap("杭州湖滨医院"));
    EXPECT_FALSE(showsNow("刷新重试"));
    sandbox.answer(List, sandbox::ok(QJsonArray()));
    pullDown();
    EXPECT_FALSE(showsNow("没有相关医院"));

    sandbox.answer(Current, sandbox::ok(QString("无")));
    Notifications::LoginStatusChange.post();
    EXPECT_TRUE(shows("没有相关医院喔，换个条件试试吧！"));
    EXPECT_FALSE(showsNow("当前所在的医院"));
    shot("no-hospitals");
}

TEST_F(BookingHospitalList, TheCurrentHospitalFollowsTheWifiWhileTheListIsOpen)
{
    shell::network().setStatus(NetworkState::HospitalWifi);
    openList();
    EXPECT_TRUE(shows("当前所在的医院"));

    // An answer still on its way when the phone leaves the hospital's Wi-Fi must not bring it back.
    sandbox.stall(Current);
    Notifications::AppNetChanged.post(NetworkState::HospitalWifi);
    shell::network().setStatus(NetworkState::Cellular4G);
    Notifications::AppNetChanged.post(NetworkState::Cellular4G);
    settle();
    EXPECT_FALSE(showsNow("当前所在的医院"));
    sandbox.release();
    settle();
    EXPECT_FALSE(showsNow("当前所在的医院"));
    EXPECT_TRUE(canTap("杭州湖滨医院"));

    shell::network().setStatus(NetworkState::HospitalWifi);
    Notifications::AppNetChanged.post(NetworkState::HospitalWifi);
    EXPECT_TRUE(shows("当前所在的医院"));
    EXPECT_EQ(sandbox.count(List), 1);

    // A list that failed while the hospital stood above it offers a retry once the hospital has gone.
    sandbox.fail(List);
    pullDown();
    EXPECT_FALSE(showsNow("刷新重试"));
    shell::network().setStatus(NetworkState::Cellular4G);
    Notifications::AppNetChanged.post(NetworkState::Cellular4G);
    EXPECT_TRUE(shows("刷新重试"));
    EXPECT_FALSE(showsNow("没有相关医院"));
}

TEST_F(BookingHospitalList, RowsAndButtonsLeadOn)
{
    openList();
    tap("杭州白堤医院");
    EXPECT_TRUE(shows("杭州白堤医院预约挂号"));
    back();
    tap("横幅1");
    EXPECT_TRUE(opened<routes::Web>());
    back();

    const QJsonObject closed{
        {"name", "停约医院"}, {"native_id", 2}, {"click_url", sandbox.address() + "/pages/tapped"}};
    sandbox.answer(List, sandbox::ok(QJsonArray{closed}));
    pullDown();
    tap("停约医院");
    EXPECT_EQ(sandbox.count("pages/tapped"), 1);
    EXPECT_EQ(depth(), 1);

    tap("医院频道");
    EXPECT_TRUE(opened<routes::HospitalChannel>());
}

TEST_F(BookingHospitalList, TheLevelFilterNarrowsTheListAndIsRemembered)
{
    openList();
    tap("筛选");
    EXPECT_TRUE(shows("医院等级:不限"));
    tap("三级乙等");
    EXPECT_EQ(sandbox.last(List)["level"], "2");
    EXPECT_TRUE(shows("杭州南屏中医院"));
    EXPECT_FALSE(showsNow("杭州云栖医院"));

    sandbox.clearRequests();
    tap("综合排序");
    shot("order");
    tap("综合排序");
    tap("筛选");
    EXPECT_TRUE(shows("医院等级:三级乙等"));
    shot("filter");
    tap(187, 200);
    EXPECT_EQ(sandbox.count(List), 0);

    tap("筛选");
    tap("不限");
    EXPECT_TRUE(shows("杭州云栖医院"));
    EXPECT_EQ(sandbox.last(List)["sort"], "1");
}

TEST_F(BookingHospitalList, TheChosenCityIsFoundAgainInTheServersNewerList)
{
    openList();
    back();
    sandbox.answer(Cities, sandbox::ok(QJsonArray{province("云南省", "530100", "昆明市"),
                                                  province("浙江省", "330100", "杭州城区")}));
    sandbox.stall(Cities);
    sandbox.clearRequests();
    openList();
    tap("选择城市");
    shot("cities");
    tap("四川省");
    sandbox.release();
    EXPECT_TRUE(shows("杭州城区"));
    EXPECT_FALSE(showsNow("四川省"));

    tap("云南省");
    tap("返回");
    tap("选择城市");
    EXPECT_TRUE(shows("杭州城区"));
    EXPECT_EQ(sandbox.count(List), 1);
    tap("云南省");
    tap("昆明市");
    EXPECT_EQ(sandbox.last(List)["city_code"], "530100");
}

TEST_F(BookingHospitalList, WithoutCitiesNothingIsAskedUntilThePickerFindsThem)
{
    sandbox.fail(Cities);
    openList();
    EXPECT_EQ(sandbox.count(List), 0);
    EXPECT_FALSE(showsNow("没有相关医院"));
    sandbox.restore(Cities);
    tap("选择城市");
    tap("温州市");
    EXPECT_TRUE(shows("温州江心医院"));
}

TEST_F(BookingHospitalList, ThePickerCanLocateThePhone)
{
    auto* picker = push(new UQSelectCityVC({}));
    Device::simulateLocation({121.55, 29.87}, {"浙江省", "浙江省宁波市"});
    picker->getDevicelocal();
    EXPECT_TRUE(waitUntil([&] { return picker->dwLocation() == "宁波市"; }));
}

TEST_F(BookingHospitalList, APickerOnTopOfAnotherPageHasOneWayBack)
{
    openList();
    open(routes::BookingCity{});
    EXPECT_EQ(texts().count("返回"), 1);
    tap("返回");
    EXPECT_FALSE(showsNow("选择地区"));
}

} // namespace
