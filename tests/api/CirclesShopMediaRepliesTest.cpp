#include "CallTest.h"

#include "Common/Notifications.h"
#include "api/CircleCalls.h"
#include "api/DiscussionCalls.h"
#include "api/GoodsCalls.h"
#include "api/LiveTvCalls.h"
#include "api/MediaCatalogCalls.h"
#include "api/MediaDetailCalls.h"
#include "api/MediaRecordCalls.h"
#include "api/MediaSearchCalls.h"
#include "api/OrderCalls.h"
#include "api/QuestionAnswerCalls.h"
#include "api/VideoChannelCalls.h"
#include "platform/device/Network.h"

using namespace HTTPRequest;
using Kind = RequestError::Kind;

namespace {

class CirclesShopMediaReplies : public CallTest {
protected:
    /// Becomes a success callback of any type, which notes one granted value.
    struct AnySuccess {
        CirclesShopMediaReplies* test;

        template <class... Values>
        operator Callback<Values...>() const
        {
            return {&test->owner, [test = test] { test->values.append(true); }};
        }
    };
    AnySuccess heard() { return {this}; }

    struct Row {
        const char* name;
        std::function<void(CirclesShopMediaReplies&)> call;
    };

    /// Every call of these facades that takes an envelope.
    std::vector<Row> rows()
    {
        return {
            {"joined circles", [](auto& t) { UQHealthRequest::getMeCircleList(t.heard(), t.failure); }},
            {"hot circles", [](auto& t) { UQQARequest::gethotCircleList(t.heard(), t.failure); }},
            {"join", [](auto& t) { UQHealthVCRequest::joinAndQuitCircle("1", false, t.heard(), t.failure); }},
            {"vote", [](auto& t) { voteWithId(1, 2, t.heard(), t.failure); }},
            {"comment", [](auto& t) { submitUserCommentWithID("1", "好", t.heard(), t.failure); }},
            {"goods", [](auto& t) { getGoodsList("score", 1, "100", "01", t.heard(), t.failure); }},
            {"goods detail", [](auto& t) { getGoodsDetail("1", t.heard(), t.failure); }},
            {"goods time", [](auto& t) { getGoodsTime("1", t.heard(), t.failure); }},
            {"exchange", [](auto& t) { scoreExchange("1", t.heard(), t.failure); }},
            {"points", [](auto& t) { userGetScore(t.heard(), t.failure); }},
            {"points detail", [](auto& t) { getUserScoreDetailList("1", 1, "15", t.heard(), t.failure); }},
            {"create order", [](auto& t) { createOrder("3", "1", "1", t.heard(), t.failure); }},
            {"can pay", [](auto& t) { orderCanPay("1", t.heard(), t.failure); }},
            {"refund", [](auto& t) { refundOrder("1", t.heard(), t.failure); }},
            {"cancel", [](auto& t) { cancelOrder("1", t.heard(), t.failure); }},
            {"delete orders", [](auto& t) { newCancelOrder("1,2", t.heard(), t.failure); }},
            {"delete order", [](auto& t) { deleteOrder("1", t.heard(), t.failure); }},
            {"orders", [](auto& t) { getUserOrderList("1", "0", "0", 1, 10, t.heard(), t.failure); }},
            {"all goods", [](auto& t) { getUserOrderListCommodity(t.heard(), t.failure); }},
            {"own goods",
             [](auto& t) { newGetUserOrderPro_type("02", "1", "0", 1, 10, t.heard(), t.failure); }},
            {"goods count",
             [](auto& t) { newGetUSerOrderCountPro_type("", "1", "0", t.heard(), t.failure); }},
            {"answer",
             [](auto& t) { UQHTTPRequest::reply_submit("4", "", "多喝水", "", t.heard(), t.failure); }},
            {"must-haves", [](auto& t) { installedMandatoryWithType("1", t.heard(), t.failure); }},
            {"box products", [](auto& t) { getAPLocalProductsSuccess(t.heard(), t.failure, true); }},
            {"product", [](auto& t) { getProductDetailWithType("video", "1", t.heard(), t.failure); }},
            {"recommended", [](auto& t) { getRecommendByProduct_id("1", "01", t.heard(), t.failure); }},
            {"files", [](auto& t) { getProductFiles("1", "1", "1", "10", t.heard(), t.failure); }},
            {"followed", [](auto& t) { getUserSingleChase("1", 1, 10, t.heard(), t.failure); }},
            {"hot tags", [](auto& t) { getHotTagWithSuccess(t.heard(), t.failure); }},
            {"singers", [](auto& t) { getSingerWithType("1", t.heard(), t.failure); }},
            {"initials", [](auto& t) { getSingerFirstAlpWithSuccess(t.heard(), t.failure); }},
            {"by initial", [](auto& t) { alphabeticalIndexWithAlphabet("A", 1, t.heard(), t.failure); }},
            {"singles", [](auto& t) { getSinglesBySingerWithSinger_id("1", 1, t.heard(), t.failure); }},
            {"albums", [](auto& t) { getAlbumBySingerWithSinger_id("1", 1, t.heard(), t.failure); }},
            {"search count", [](auto& t) { searchCountWithKey("歌", t.heard(), t.failure); }},
            {"search", [](auto& t) { searchProcuctWithKey("歌", "1", 1, 10, t.heard(), t.failure); }},
            {"categories", [](auto& t) { getHotCategory(t.heard(), t.failure); }},
            {"banner", [](auto& t) { getHotMovieBanner(t.heard(), t.failure); }},
            {"areas", [](auto& t) { getVideoArea("1", t.heard(), t.failure); }},
            {"product tags", [](auto& t) { getProductTag("1", "01", t.heard(), t.failure); }},
            {"hot tag", [](auto& t) { hotTag("01", t.heard(), t.failure); }},
            {"video", [](auto& t) { getVideoDetailWithVideo_id("1", "D", t.heard(), t.failure); }},
            {"video split", [](auto& t) { getVideoDetailSplitWithVideo_id("1", "D", t.heard(), t.failure); }},
            {"movie", [](auto& t) { getMovieDetail("1", "D", t.heard(), t.failure); }},
            {"tv", [](auto& t) { UQHTTPRequest::tvLiveSuccess(t.heard(), t.failure); }},
            {"tv gateway",
             [](auto& t) { UQHTTPRequest::getPingPingTongIsPlayStaceSuccess(t.heard(), t.failure); }},
            {"tv history",
             [](auto& t) { UQHTTPRequest::addUserPlayMemoryWithTVId("1", t.heard(), t.failure); }},
        };
    }
};

TEST_F(CirclesShopMediaReplies, OnlyAGrantedEnvelopeReachesSuccess)
{
    struct Failure {
        sandbox::Reply reply;
        Kind kind;
        QString serverCode;
        QString errorMsg;
    };
    const Failure failures[] = {
        {sandbox::refuse("名额已满", "20005"), Kind::Refusal, "20005", "名额已满"},
        {sandbox::json(QJsonObject{{"code", "1"}, {"errorMsg", "不行"}, {"result", 1}}), Kind::Refusal, "1",
         "不行"},
        {sandbox::html("<p>维护中</p>"), Kind::BadReply, "", ""},
        {sandbox::json(QJsonObject{{"code", "0"}}, 500), Kind::Transport, "", ""},
    };
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        sandbox.answer(sandbox::Sandbox::everyPath, sandbox::ok(QJsonObject{{"banner", QJsonArray()}}));
        row.call(*this);
        granted();
        for (const Failure& each : failures) {
            sandbox.answer(sandbox::Sandbox::everyPath, each.reply);
            row.call(*this);
            const RequestError error = failed();
            EXPECT_EQ(error.kind, each.kind) << each.serverCode.toStdString();
            EXPECT_EQ(error.serverCode, each.serverCode);
            EXPECT_EQ(error.errorMsg, each.errorMsg);
        }
    }

    Device::simulateNetwork(Device::NetworkKind::None);
    for (const Row& row : rows()) {
        row.call(*this);
        EXPECT_EQ(failed().kind, Kind::NoNetwork) << row.name;
    }
}

TEST_F(CirclesShopMediaReplies, AReplyWithoutCodeIsNoEnvelopeExceptForTheJoinedCircles)
{
    sandbox.answer(sandbox::Sandbox::everyPath, QJsonObject{{"result", QJsonArray{QJsonObject{{"id", 3}}}}});
    for (const Row& row : rows()) {
        row.call(*this);
        if (QString(row.name) == "joined circles")
            granted();
        else
            EXPECT_EQ(failed().kind, Kind::BadReply) << row.name;
    }

    QList<UQCircleTypeModel> circles;
    UQHealthRequest::getMeCircleList(
        {&owner, [&](const QList<UQCircleTypeModel>& found) { circles = found; }}, failure);
    settle();
    ASSERT_EQ(circles.size(), 1);
    EXPECT_EQ(circles[0].typeId, 3);
}

TEST_F(CirclesShopMediaReplies, CountsAreReadFromTheResult)
{
    const std::function<void(Callback<int>)> calls[] = {
        [this](Callback<int> success) { userGetScore(success, failure); },
        [this](Callback<int> success) { newGetUSerOrderCountPro_type("", "1", "0", success, failure); },
        [this](Callback<int> success) { UQHTTPRequest::getPingPingTongIsPlayStaceSuccess(success, failure); },
    };
    for (const auto& call : calls) {
        for (const QJsonValue& result : {QJsonValue(12), QJsonValue("12")}) {
            int read = 0;
            sandbox.answer(sandbox::Sandbox::everyPath, sandbox::ok(result));
            call({&owner, [&](int value) { read = value; }});
            settle();
            EXPECT_EQ(read, 12);
        }
    }
}

TEST_F(CirclesShopMediaReplies, AJoinThatTheServerAnsweredRefreshesTheUsersCircles)
{
    int announced = 0;
    Notifications::FreshMyCircleMessage.observe({&owner, [&] { ++announced; }});
    const auto join = [this] { UQHealthVCRequest::joinAndQuitCircle("1", true, heard(), failure); };

    join();
    granted();
    EXPECT_EQ(sandbox.last("addQuanziOrExit.json")["status"], "1");
    sandbox.answer("addQuanziOrExit.json", sandbox::refuse("圈子已满"));
    join();
    EXPECT_EQ(failed().message(), "圈子已满");
    EXPECT_EQ(announced, 2);

    sandbox.fail("addQuanziOrExit.json", 500);
    join();
    failed();
    EXPECT_EQ(announced, 2);
}

} // namespace
