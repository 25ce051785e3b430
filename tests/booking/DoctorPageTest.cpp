#include "PagingTest.h"
#include "routes/BookingRoutes.h"

namespace {

using Segment = routes::Doctor::Segment;

const QString Slots = "registerSubcribeTimeList.html";
const QString Reviews = "reviewDoctorList.html";

class DoctorPage : public PagingTest {
protected:
    void openOn(Segment segment)
    {
        open(routes::Doctor{.doctorId = "100110100", .departmentId = "1001101", .type = segment});
    }
};

TEST_F(DoctorPage, OnlyAnOpenDayUnfoldsAndItStaysSoOnReturning)
{
    logIn();
    openOn(Segment::Booking);
    tap("已约满");
    EXPECT_TRUE(showsNow("03-18 08:00"));
    tap("2026-03-25");
    EXPECT_FALSE(showsNow("03-18 08:00"));

    tap("03-25 09:20");
    EXPECT_TRUE(shows("5号(03-25 09:20)"));
    back();
    EXPECT_TRUE(shows("03-25 09:20"));
    EXPECT_EQ(sandbox.count(Slots), 2);
    EXPECT_EQ(sandbox.count(Reviews), 1);
}

TEST_F(DoctorPage, ADayOfUnknownStateDoesNotLookBookable)
{
    openOn(Segment::Booking);
    ASSERT_TRUE(shows("可预约"));
    sandbox.answer(Slots, sandbox::ok(QJsonArray{QJsonObject{{"date", "下周一"}, {"hao_type", 9}}}));
    open(routes::HotlineLogin{});
    back();
    EXPECT_TRUE(shows("下周一"));
    EXPECT_FALSE(showsNow("可预约"));
}

TEST_F(DoctorPage, AnOvertakenSlotReplyIsDropped)
{
    sandbox.stallNext(Slots);
    openOn(Segment::Booking);
    open(routes::HotlineLogin{});
    sandbox.answer(Slots, sandbox::ok(QJsonArray()));
    back();
    sandbox.restore();
    settle();
    EXPECT_TRUE(shows("暂无数据!"));
    EXPECT_FALSE(showsNow("可预约"));
}

TEST_F(DoctorPage, RefusedSlotsAreToldAndALateDescriptionStillShows)
{
    sandbox.answer(Slots, sandbox::refuse("排班查询失败"));
    sandbox.stall("getDoctorDescription.html");
    openOn(Segment::Booking);
    EXPECT_TRUE(shows("排班查询失败"));
    EXPECT_FALSE(showsNow("努力加载中"));

    tap("医生简介");
    EXPECT_FALSE(showsNow("暂无数据!"));
    sandbox.release();
    EXPECT_TRUE(shows("从事临床工作"));
    advance(3s);
    shot("doctor-intro");
}

TEST_F(DoctorPage, ReviewsPageOnEvenWhenTheFirstPageComesLast)
{
    sandbox.stall(Reviews);
    openOn(Segment::Reviews);
    sandbox.release();
    EXPECT_TRUE(shows("13条"));
    EXPECT_TRUE(shows("医生态度:92%满意"));
    EXPECT_TRUE(shows("就诊后2天"));
    shot("doctor-reviews");

    sandbox.answer(Reviews, sandbox::refuse("繁忙"));
    EXPECT_EQ(pullUpFor(Reviews), "2");
    shot("doctor-floating");
    sandbox.restore();
    EXPECT_EQ(pullUpFor(Reviews), "2");
    scrollTo("医生一直安慰我");

    tap("预约挂号");
    EXPECT_TRUE(shows("医生微站"));
    EXPECT_TRUE(shows("03-18 08:00"));
}

TEST_F(DoctorPage, AnEmptyRefreshClearsTheReviews)
{
    sandbox.answer("reviewDoctorLevelAndCount.html",
                   sandbox::ok(QJsonObject{{"count", "0"}, {"level", "80"}}));
    openOn(Segment::Reviews);
    EXPECT_TRUE(shows("暂无评分"));
    sandbox.answer(Reviews, sandbox::ok(QJsonArray()));
    pullDown();
    EXPECT_TRUE(shows("暂无数据!"));
    EXPECT_FALSE(showsNow("就诊当天"));
}

TEST_F(DoctorPage, AReusedRowKeepsNoStarsOrBadgeOfTheRecordBefore)
{
    open(routes::DepartmentDoctors{"1001101"});
    ASSERT_TRUE(shows("可预约"));
    sandbox.answer(
        "getDoctorList.html",
        sandbox::ok(QJsonArray{QJsonObject{{"code", "100110100"}, {"name", "顾国栋"}, {"hao_type", 3}}}));
    pullDown();
    EXPECT_FALSE(showsNow("可预约"));

    tap("顾国栋");
    tap("就诊经验");
    ASSERT_TRUE(shows("5星"));
    sandbox.answer(Reviews, sandbox::ok(QJsonArray{QJsonObject{{"content", "还不错"}, {"level", "9"}}}));
    pullDown();
    EXPECT_TRUE(shows("还不错"));
    EXPECT_FALSE(showsNow("星"));
}

} // namespace
