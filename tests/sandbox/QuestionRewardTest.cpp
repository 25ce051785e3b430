#include "support/SandboxTest.h"

using namespace sandbox;

namespace {

class QuestionReward : public SandboxTest {
protected:
    QJsonObject call(const QString& token, const QString& path, Pairs parameters = {})
    {
        parameters.emplaceBack("token", token);
        return sandbox.call("V2.0/" + path, parameters);
    }

    int points(const QString& token) { return call(token, "user/user_get_score.html")["result"].toInt(); }
    QJsonObject newestEntry(const QString& token)
    {
        return call(token, "user/user_score_detail_list.html")["result"].toArray().at(0).toObject();
    }
};

TEST_F(QuestionReward, IsSetAsideWhenAskedAndGoesToTheAdoptedAnswer)
{
    const QString asker = text(sandbox.addAccount("13700137000")["token"]);
    const QString answerer = text(sandbox.addAccount("13900139000")["token"]);

    const QJsonObject asked =
        call(asker, "helpTalk/talk_submit.json",
             {{"content", "孩子夜里咳嗽需要去医院吗"}, {"topic_id", "11"}, {"reward_score", "20"}});
    ASSERT_EQ(text(asked["code"]), "0");
    // 500, less the reward, and the task's 10 for asking.
    EXPECT_EQ(points(asker), 490);
    const QJsonObject spent = call(asker, "user/user_score_detail_list.html", {{"score_type", "B"}})["result"]
                                  .toArray()
                                  .at(0)
                                  .toObject();
    EXPECT_EQ(spent["source_name"], "悬赏提问");
    EXPECT_EQ(spent["score"], "20");

    const QString question = text(asked["result"].toObject()["id"]);
    ASSERT_EQ(text(call(answerer, "helpTalk/reply_submit.json",
                        {{"title_id", question}, {"comment", "多喝温水"}})["code"]),
              "0");
    const int before = points(answerer);
    const QJsonArray replies = call(asker, "helpTalk/talk_Info.json", {{"title_id", question}})["result"]
                                   .toObject()["replyList"]
                                   .toArray();
    ASSERT_EQ(replies.size(), 1);
    ASSERT_EQ(text(call(asker, "helpTalk/reply_reward.json",
                        {{"title_id", question}, {"reply_id", text(replies[0]["id"])}})["code"]),
              "0");
    EXPECT_EQ(points(answerer), before + 20);
    EXPECT_EQ(newestEntry(answerer)["score"], "20");
    EXPECT_EQ(points(asker), 490) << "the reward was the asker's already";
}

} // namespace
