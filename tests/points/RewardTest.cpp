#include "Common/Notifications.h"
#include "Common/shell/Points.h"
#include "api/LevelCalls.h"
#include "models/HealthTaskList.h"
#include "platform/controls/Label.h"
#include "points/reward/UQHomeSignView.h"
#include "support/app/PageTest.h"

namespace {

using Reward = PageTest;

TEST_F(Reward, AFinishedTaskIsCelebratedUntilTheVeilIsTapped)
{
    logIn();
    storeHealthTasks({{.Id = "6", .score = 100, .h_score = 5, .task_name = "设置昵称", .multiple = 1.25}});
    PublicConfig::finshTaskOfAlertView(6);
    EXPECT_TRUE(shows("+125"));
    EXPECT_LT(rectOf("积分").center().x(), rectOf("经验值").center().x());
    shot("reward");

    tap(187, 333);
    EXPECT_TRUE(showsNow("设置昵称"));
    tap(187, 100);
    EXPECT_FALSE(showsNow("设置昵称"));
}

TEST_F(Reward, ASingleGainIsCentred)
{
    for (const auto& [points, experience, shown, absent] :
         {std::array{"0", "5", "经验值", "积分"}, std::array{"15", "", "积分", "经验值"}}) {
        shell::points().showPointsAlert("每日签到", points, experience);
        settle();
        EXPECT_NEAR(rectOf(shown).center().x(), 187, 1);
        EXPECT_FALSE(showsNow(absent));
        back();
    }
}

TEST_F(Reward, TheSignInBadgeFollowsTheLoginAndTheDay)
{
    const QString path = "todaySign.json";
    auto* badge = push(new Page)->add<UQHomeSignView>({20, 100, 72, 36});
    settle();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(sandbox.count(path), 0);

    sandbox.answer(path, sandbox::ok(QJsonObject{{"isSign", 0}, {"score", "20"}}));
    logIn();
    EXPECT_EQ(badge->scoreLabel->text(), "+20积分");

    sandbox.answer(path, sandbox::ok(QJsonObject{{"isSign", 1}}));
    Notifications::UserSignedChange.post();
    settle();
    EXPECT_FALSE(badge->isVisible());

    logOut();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->scoreLabel->text(), "+10积分");
}

TEST_F(Reward, LevelCallsAreGrantedOnlyByTheTextZero)
{
    const std::pair<QByteArray, QString> replies[] = {
        {R"({"code": "0", "result": [1, 2]})", "2 levels"},
        {R"({"code": "0", "result": {}})", "0 levels"},
        {R"({"code": 0, "errorMsg": "no"})", "no"},
        {"[]", "服务器错误"},
    };
    for (const auto& [reply, expected] : replies) {
        QString outcome;
        sandbox.answerRaw("V2.0/level/getLevelRight", reply);
        UQHealthRequest::getLevelRightsWithCompletion(
            {&owner, [&](const QJsonArray& levels) { outcome = QString("%1 levels").arg(levels.size()); }},
            {&owner, [&](const RequestError& error) { outcome = error.message(); }});
        settle();
        EXPECT_EQ(outcome, expected);
    }
}

} // namespace
