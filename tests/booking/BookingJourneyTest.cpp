#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "support/app/AppTest.h"

namespace {

using BookingJourney = AppTest;

TEST_F(BookingJourney, AVisitorGoesFromTheHomePageToAPickUpCode)
{
    sandbox.addAccount();
    const auto goToDoctor = [&] {
        tap("预约挂号");
        tap("杭州云栖医院");
        tap("外科");
        tap("骨科");
        tap("周一、周三、周五");
    };
    goToDoctor();
    tap("03-18 08:20");
    ASSERT_TRUE(opened<routes::PromptLogin>());
    logInBySms();
    advance(3s);

    tap("03-18 08:20");
    tap("初诊");
    tap("复诊");
    tap("确认预约");
    const auto sent = sandbox.last("confirmSubcribe.html");
    EXPECT_EQ(sent["hao_code"], "100220200-20260318-2");
    EXPECT_EQ(sent["visit_type"], "2");
    const QJsonValue booking = sandbox.call("hos/guahao/mySubcribeList.html", sent.parameters)["result"][0];
    EXPECT_TRUE(shows("恭喜您，预约成功"));
    EXPECT_TRUE(shows(booking["pwd"].toString("no code")));
    // The identity number is for the clinic, not for whoever looks over the patient's shoulder.
    const QString identity = booking["id_no"].toString();
    ASSERT_EQ(identity.size(), 18);
    EXPECT_TRUE(shows(identity.first(4) + QString(10, '*') + identity.last(4)));
    EXPECT_FALSE(showsNow(identity));

    tap("返回首页");
    goToDoctor();
    EXPECT_TRUE(shows("03-18 08:40"));
    EXPECT_FALSE(showsNow("03-18 08:20"));
}

TEST_F(BookingJourney, AReviewAppearsOnTheDoctorsPage)
{
    const QString words = "耐心+细致&level=1";
    logIn();
    tap("个人中心");
    tap("我的预约");
    const auto reviewable = texts().count("评价医生");
    tap("评价医生");
    shot("review-empty");
    type("诊疗效果如何", words);
    tap("无可挑剔");
    tap("匿名评价");
    shot("review");
    tap("发布");
    EXPECT_EQ(sandbox.last("reviewDoctor.html")["level"], "5");
    ASSERT_TRUE(opened<routes::Doctor>());
    EXPECT_TRUE(shows(words));
    EXPECT_TRUE(shows("匿名用户"));

    back();
    back();
    EXPECT_EQ(texts().count("评价医生"), reviewable - 1);
}

TEST_F(BookingJourney, TheCachedCitiesServeAfterARestartWithoutTheCityCall)
{
    tap("预约挂号");
    tap("选择城市");
    tap("宁波市");
    EXPECT_TRUE(shows("宁波月湖医院"));

    sandbox.fail("prov_city.json");
    restart();
    tap("预约挂号");
    EXPECT_TRUE(shows("杭州云栖医院"));
    tap("杭州市");
    tap("广东省");
    tap("深圳市");
    EXPECT_TRUE(shows("深圳鹏湾医院"));
    EXPECT_EQ(sandbox.last("hospital_List.json")["prov_code"], "440000");
}

} // namespace
