#include "platform/device/Outside.h"
#include "routes/GuideRoutes.h"
#include "support/app/AppTest.h"

namespace {

using GuideJourney = AppTest;
using Guide = PageTest;

TEST_F(GuideJourney, InsideAHospitalItsOwnGuideOpens)
{
    tap("就医指南");
    EXPECT_TRUE(opened<routes::HospitalGuide>());
    EXPECT_TRUE(shows("杭州湖滨医院"));
    shot("guide-home");
    tap("挂号流程");
    EXPECT_TRUE(shows("凭取号密码和身份证取号"));
    back();

    scrollTo("营养餐厅");
    tap("营养餐厅");
    EXPECT_TRUE(shows("暂无内容，小编正在努力收集中~"));
}

TEST_F(GuideJourney, OutsideTheCitysHospitalsAreListedAndAViewedOneIsRemembered)
{
    send({{"event", "network"}, {"kind", "wifi"}, {"name", "Home"}});
    tap("就医指南");
    EXPECT_TRUE(shows("附近医院"));
    EXPECT_FALSE(showsNow("最近浏览"));
    tap("杭州云栖医院");
    back();
    EXPECT_TRUE(shows("最近浏览"));
    shot("guide-city");

    tap("切换城市");
    tap("浙江省");
    tap("宁波市");
    EXPECT_TRUE(shows("宁波月湖医院"));
}

TEST_F(Guide, AMissingCodeIsSuccessAndOnlyDiallingCharactersAreDialled)
{
    const auto openWith = [this](const QJsonValue& code, const QString& phone) {
        const QJsonObject hospital{{"station_name", "某某医院"}, {"station_phone", phone}};
        sandbox.answer("jiuyiHosinfo.json",
                       QJsonObject{{"code", code}, {"errorMsg", "出错了"}, {"result", hospital}});
        open(routes::HospitalGuide{"1001"});
    };
    openWith("abc", "120");
    EXPECT_TRUE(shows("出错了"));
    EXPECT_FALSE(showsNow("某某医院"));

    openWith(QJsonValue::Undefined, "");
    EXPECT_TRUE(shows("某某医院"));
    EXPECT_FALSE(canTap("联系医院"));

    openWith("0", "总机 0571-8888 0000;sms:10086");
    tap("联系医院");
    tap("拨打");
    EXPECT_THAT(Device::openedAddresses(), testing::ElementsAre(QUrl("tel:057188880000")));
}

TEST_F(Guide, ALateDeletionTakesItsOwnHospitalOutOfAReloadedChannel)
{
    open(routes::HospitalChannel{});
    shot("guide-channel");
    sandbox.stall("del_hospital_records.json");
    const int row = rectOf("杭州云栖医院").center().y();
    drag({330, row}, {150, row});
    tap("删除");

    // The list comes back in another order.
    const auto hospital = [](int id, const QString& name) {
        return QJsonObject{{"hospital_id", id}, {"name", name}};
    };
    const QJsonArray swapped{hospital(1002, "杭州云栖医院"), hospital(1001, "杭州湖滨医院")};
    sandbox.answer("hospital_list.json",
                   sandbox::ok(QJsonArray{QJsonObject{{"hospital_type", 1}, {"list", swapped}}}));
    push(new Page)->close();
    settle();
    release();
    EXPECT_TRUE(shows("杭州湖滨医院"));
    EXPECT_FALSE(showsNow("杭州云栖医院"));
}

} // namespace
