#include "api/CircleCalls.h"

#include "Common/Notifications.h"
#include "Common/json/Readers.h"
#include "api/CallTest.h"
#include "api/CirclePeopleCalls.h"
#include "api/CirclePostCalls.h"

namespace {

using namespace UQHealthVCRequest;

class CircleCalls : public CallTest {
protected:
    /// What a call makes of this `result`.
    template <class Value>
    Value readFrom(const QByteArray& result, const std::function<void(OnRecord<Value>)>& call)
    {
        sandbox.answer(sandbox::Sandbox::everyPath, sandbox::ok(parseJson(result)));
        std::optional<Value> value;
        call({&owner, [&](const Value& read) { value = read; }});
        settle();
        return value.value();
    }
};

TEST_F(CircleCalls, AddressesKeepTheirOdditiesAndEscapeTheirValues)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { getHealthHomeNewestCircleList(2, 10, {}, {}); },
         "/V2.0//circle/latestTieZiList.json?uid=7&token=T&pageNo=2&pageSize=10"},
        {[] { getMoreCircleList2(3, 1, 15, {}, {}); },
         "/V2.0/circle/getMoreCircleList3.json?uid=7&token=T&pageNo=1&pageSize=15&type_id=3"},
        {[] { getMoreCircleList({}, 1, 15, {}, {}); },
         "/V2.0/circle/getMoreCircleList2.json?uid=7&token=T&pageNo=1&pageSize=15"},
        {[] { getOthersCircleList("1&x=2", {}, {}); }, "/V2.0/circle/circleList2.json?re_user_id=1%26x%3D2"},
        {[] { searchHealthCircle("a&b+#", CircleSearchType::Circles, 1, 10, {}, {}); },
         "/V2.0/circle/searchListNew.json?word=a%26b%2B%23&type=2&pageNo=1&pageSize=10"},
        {[] { stickMyCircle(5, {}, {}); }, "/V2.0/circle/stickMyCircle.json?type_id=5&istop=0"},
        {[] { getRecommendList({}, {}); }, "/V2.0/circle/recommendList.json?"},
    };
    for (const auto& [call, target] : cases) {
        call();
        settle();
        EXPECT_EQ(sandbox.last().target, target);
    }
}

TEST_F(CircleCalls, SomeRefusalsDifferFromTheRest)
{
    int announced = 0;
    Notifications::FreshMyCircleMessage.observe({&owner, [&] { ++announced; }});
    sandbox.answer(sandbox::Sandbox::everyPath, sandbox::refuse("不行", "1"));

    storeTieZi(1, false, {&owner, [this] { values << true; }}, failure);
    granted();
    getMyWatchCircleList(1, 10, {}, failure);
    EXPECT_EQ(failed().message(), "出了点小差错，一会再试试吧");
    getTopicDetail(1, 1, 10, {}, failure);
    EXPECT_EQ(failed().code, 1);
    joinAndQuitCircle("1", false, {}, failure);
    EXPECT_EQ(failed().message(), "不行");
    EXPECT_EQ(announced, 1);
}

TEST_F(CircleCalls, OnlyAFirstPageCarriesItsHead)
{
    const auto post = [this](int page, const QByteArray& result) {
        return readFrom<PostDetail>(result,
                                    [&](auto success) { getTopicDetail(1, page, 10, success, failure); });
    };
    const QByteArray replies =
        R"({"tzInfo": {"id": 1}, "hotList": [{"id": 2}], "replyList": [{"id": 3, "showCount": 6}]})";
    const PostDetail first = post(1, replies);
    EXPECT_EQ(first.post->contentId, 1);
    EXPECT_EQ(first.hotCount, 1);
    ASSERT_EQ(first.replies.size(), 2);
    EXPECT_TRUE(first.replies[0].isHot);
    EXPECT_EQ(first.replies[1].answerList.value(0).answer, "查看全部6条回复");
    const PostDetail second = post(2, replies);
    EXPECT_FALSE(second.post);
    EXPECT_EQ(second.replies.size(), 1);
    EXPECT_TRUE(post(1, R"({"tzInfo": null, "replyList": [{}]})").replies.isEmpty());

    const auto circle = [this](int page, const QByteArray& result) {
        return readFrom<CircleDetail>(result,
                                      [&](auto success) { getCircleDetail(1, page, 10, success, failure); });
    };
    EXPECT_EQ(
        circle(1, R"({"qzInfo": {}, "managerinfo": {"userId": 8}})").subject.value().manager.value().userId,
        "8");
    EXPECT_FALSE(circle(1, R"({"qzInfo": {}})").subject.value().manager);
    EXPECT_FALSE(circle(2, R"({"qzInfo": {}})").subject);

    const auto topic =
        readFrom<TalkingDetail>(R"({"topicinfo": {"id": 4}, "toplist": [{}], "tiezilist": [{}, {}]})",
                                [&](auto success) { getTalkingDetail(4, 1, 10, success, failure); });
    EXPECT_EQ(topic.subject.value().talkingId, 4);
    EXPECT_EQ(topic.pinned.size(), 1);
    EXPECT_EQ(topic.posts.size(), 2);
}

TEST_F(CircleCalls, ASubmittedReplyComesBackAsAReplyOrAsAnswers)
{
    const auto submit = [this](const QByteArray& result) {
        return readFrom<SubmittedReply>(result, [&](auto success) {
            submitReply({{"comment", "好"}}, success, failure);
        });
    };
    EXPECT_EQ(std::get<UQTopicReplyModel>(submit(R"({"type": "1", "replyInfo": {"id": 6}})")).replyId, 6);
    EXPECT_EQ(std::get<QList<UQTopicAnswerModel>>(submit(R"({"type": 2, "answerlist": [{}, {}]})")).size(),
              2);
    EXPECT_EQ(sandbox.last().method, "POST");
    EXPECT_EQ(sandbox.last()["user_id"], "7");
}

} // namespace
