#include "PagingTest.h"
#include "routes/BookingRoutes.h"
#include "routes/GuideRoutes.h"

namespace {

const QString List = "mySubcribeList.html";
const QString Cancel = "cancelSubcribe.html";

class MyBookings : public PagingTest {
protected:
    void openList()
    {
        logIn();
        open(routes::MyBookings{});
    }

    void cancelFirstBooking()
    {
        tap("消化内科");
        tap("取消预约");
        tap("确定");
    }
};

TEST_F(MyBookings, ABookingIsOpenedAndCancelled)
{
    openList();
    shot("my-bookings");
    EXPECT_TRUE(shows("有新动态"));
    tap("消化内科");
    EXPECT_TRUE(shows("50.00元"));
    EXPECT_TRUE(showsNow("3301**********0026"));
    EXPECT_FALSE(showsNow("330106199003120026"));
    shot("detail");
    tap("取消预约");
    shot("cancel-question");
    tap("取消");
    EXPECT_EQ(sandbox.count(Cancel), 0);

    tap("取消预约");
    tap("确定");
    EXPECT_EQ(sandbox.last(Cancel)["yuyue_id"], "101");
    EXPECT_TRUE(shows("成功取消预约"));
    EXPECT_TRUE(shows("已取消"));
    advance(3s);
    EXPECT_FALSE(showsNow("取消预约"));

    back();
    EXPECT_TRUE(shows("已取消"));
    EXPECT_FALSE(showsNow("有新动态"));
    EXPECT_EQ(sandbox.count(List), 1);
}

TEST_F(MyBookings, ARefusedCancellationChangesNothingAndOneUnderWayClosesThePage)
{
    openList();
    sandbox.answer(Cancel, sandbox::refuse("已过取消时限"));
    cancelFirstBooking();
    EXPECT_TRUE(shows("已过取消时限"));
    back();
    EXPECT_FALSE(showsNow("已取消"));

    sandbox.answer(Cancel, sandbox::refuse({}, "20001"));
    cancelFirstBooking();
    EXPECT_TRUE(shows("取消预约中"));
    EXPECT_TRUE(opened<routes::MyBookings>());
    EXPECT_TRUE(shows("取消中"));
}

TEST_F(MyBookings, ALateAnswerStillMarksTheRowAndClosesNoOtherPage)
{
    openList();
    sandbox.answer(Cancel, sandbox::refuse({}, "20001"));
    sandbox.stall(Cancel);
    cancelFirstBooking();
    back();
    sandbox.release();
    EXPECT_TRUE(shows("取消中"));
    EXPECT_TRUE(opened<routes::MyBookings>());
}

TEST_F(MyBookings, AFailedPageIsAskedForAgain)
{
    openList();
    sandbox.fail(List);
    EXPECT_EQ(pullUpFor(List), "2");
    sandbox.restore();
    tap("刷新重试");
    EXPECT_EQ(sandbox.last(List)["pageNo"], "2");
    scrollTo("宁波月湖医院");
}

TEST_F(MyBookings, ShortLaterPagesOfBookingsAndDoctorsStillAskForTheNext)
{
    logIn();
    const struct {
        QString path;
        std::function<void()> open;
    } lists[] = {
        {List, [this] { open(routes::MyBookings{}); }},
        {"getDoctorList.html",
         [this] {
             open(routes::DepartmentDoctors{"1001101", "心血管内科"});
         }},
    };
    for (const auto& list : lists) {
        // Pages of 10, 3 and none.
        sandbox.answerWith(list.path, [](sandbox::Request& request) {
            const int page = request["pageNo"].toInt();
            QJsonArray rows;
            for (int row = 0; row < (page == 1 ? 10 : page == 2 ? 3 : 0); ++row)
                rows += QJsonObject{};
            return sandbox::ok(rows);
        });
        list.open();
        EXPECT_EQ(pullUpFor(list.path), "2") << list.path;
        EXPECT_EQ(pullUpFor(list.path), "3") << list.path;
        EXPECT_EQ(pullUpFor(list.path), "") << list.path;
        back();
        sandbox.restore();
    }
}

TEST_F(MyBookings, AnEmptyRefreshLeavesOnlyThePrompt)
{
    openList();
    sandbox.answer(List, sandbox::ok(QJsonArray()));
    pullDown();
    EXPECT_TRUE(shows("您还没有预约任何业务哦..."));
    EXPECT_FALSE(showsNow("消化内科"));
    shot("no-bookings");
}

TEST_F(MyBookings, RowsLeadToTheReviewFormAndTheServersOwnPages)
{
    const QString page = sandbox.address() + "/pages/own";
    const QJsonObject booking{{"hos_name", "杭州云栖医院"},
                              {"detail_url", page + "-detail"},
                              {"hospital_comment_url", page + "-comments"}};
    sandbox.answer(List, sandbox::ok(QJsonArray{booking}));
    openList();
    tap("评价医生");
    EXPECT_TRUE(opened<routes::ReviewDoctor>());
    back();
    tap("点评医院");
    EXPECT_TRUE(waitUntil([&] { return sandbox.count("own-comments") == 1; }));
    back();
    tap("杭州云栖医院");
    EXPECT_TRUE(waitUntil([&] { return sandbox.count("own-detail") == 1; }));
}

TEST_F(MyBookings, ADetailThatFailedToLoadIsRetried)
{
    logIn();
    sandbox.answer("subcribeDetail.html", sandbox::refuse("繁忙"));
    open(routes::BookingDetail{"103"});
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("已就诊"));
    EXPECT_FALSE(showsNow("取消预约"));
}

TEST_F(MyBookings, OnlyABrokenExchangeIsBlamedOnTheNetwork)
{
    logIn();
    const std::pair<QString, std::function<void()>> pages[] = {
        {"subcribeDetail.html", [this] { open(routes::BookingDetail{"103"}); }},
        {List, [this] { open(routes::MyBookings{}); }},
        {"hospital_List.json", [this] { open(routes::BookingHospitals{}); }},
    };
    for (const auto& [path, openPage] : pages) {
        SCOPED_TRACE(path.toStdString());
        for (const QByteArray& garbage : {QByteArray(), QByteArray(R"({"code": ["0"]})")}) {
            sandbox.answerRaw(path, garbage);
            openPage();
            EXPECT_TRUE(shows("出了点小差错"));
            EXPECT_FALSE(showsNow("网络连接失败"));
            back();
        }
        sandbox.fail(path, 502);
        openPage();
        EXPECT_TRUE(shows("网络连接失败"));
        back();
        sandbox.restore();
    }
}

} // namespace
