#include "Common/Notifications.h"
#include "Common/shell/Points.h"
#include "api/LevelCalls.h"
#include "api/QuestionAnswerCalls.h"
#include "models/HealthTaskList.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "points/reward/UQHomeSignView.h"
#include "routes/WebRoutes.h"
#include "services/HealthTasks.h"
#include "support/app/PageTest.h"

namespace {

using Reward = PageTest;

TEST_F(Reward, AFinishedTaskIsCelebratedUntilTheVeilIsTapped)
{
    logIn();
    int tapped = 0;
    push(new Page)->add<Button>({100, 560, 175, 44}, "下一步")->setOnTap({&owner, [&] { ++tapped; }});
    storeHealthTasks({{.Id = "6", .score = 100, .h_score = 5, .task_name = "设置昵称", .multiple = 1.25}});
    PublicConfig::finshTaskOfAlertView(6);
    EXPECT_TRUE(shows("+125"));
    EXPECT_LT(rectOf("积分").center().x(), rectOf("经验值").center().x());
    shot("reward");

    tap(187, 333);
    EXPECT_TRUE(showsNow("设置昵称"));
    tap(187, 100);
    EXPECT_FALSE(showsNow("设置昵称"));

    // What is gone takes no taps: the next one, at once, reaches the page beneath.
    tap("下一步");
    EXPECT_EQ(tapped, 1);
}

TEST_F(Reward, DailyTasksAreCreditedAsTheyAreCelebrated)
{
    logIn();
    const QString token = sandbox.addAccount()["token"].toString();
    const auto points = [&] {
        return sandbox.call("V2.0/user/user_get_score.html", {{"token", token}}).value("result").toInt();
    };
    PublicConfig::requestHealthTaskList();
    settle();
    EXPECT_EQ(points(), 500);

    UQHTTPRequest::reply_submit("8124", {}, "多喝水，按时复查。", "1", {}, {});
    EXPECT_TRUE(shows("回答病友的提问"));
    EXPECT_TRUE(showsNow("+10"));
    EXPECT_EQ(points(), 510);
    back();

    open(routes::Web{.url = sandbox.address() + "/h5/article.html?id=3001"});
    EXPECT_TRUE(shows("阅读健康资讯"));
    EXPECT_TRUE(showsNow("+5"));
    EXPECT_EQ(points(), 515);

    sandbox.call("V2.0/circle/submitTieZi.json",
                 {{"token", token}, {"type_id", "201"}, {"content", "今天复查一切正常。"}});
    EXPECT_EQ(points(), 525);
    // Each is done for the day.
    sandbox.call("V2.0/helpTalk/reply_submit.json",
                 {{"token", token}, {"title_id", "8124"}, {"comment", "再补充一点。"}});
    EXPECT_EQ(points(), 525);

    const QJsonArray ledger = sandbox
                                  .call("V2.0/user/user_score_detail_list.html",
                                        {{"token", token}, {"pageno", "1"}, {"pagesize", "3"}})
                                  .value("result")
                                  .toArray();
    QStringList names;
    for (const QJsonValue row : ledger)
        names << row["source_type_desc"].toString();
    EXPECT_EQ(names, (QStringList{"在健康圈发帖", "阅读健康资讯", "回答病友的提问"}));
}

TEST_F(Reward, TheSampleLedgerAgreesWithTheTasksAndTheSignIn)
{
    logIn();
    const QString token = sandbox.addAccount()["token"].toString();
    QHash<QString, int> taskPoints;
    for (const QJsonValue group :
         sandbox.call("V2.0/health_center/health_task.json", {{"token", token}}).value("result").toArray())
        for (const QJsonValue task : group["list"].toArray())
            taskPoints[task["task_name"].toString()] = task["score"].toInt();
    ASSERT_FALSE(
        sandbox.call("V2.0/health_center/signOrNot.json", {{"token", token}}).value("result").toBool());

    QSet<QString> signInDays;
    const QJsonArray ledger = sandbox
                                  .call("V2.0/user/user_score_detail_list.html",
                                        {{"token", token}, {"pageno", "1"}, {"pagesize", "100"}})
                                  .value("result")
                                  .toArray();
    for (const QJsonValue row : ledger) {
        const QString name = row["source_type_desc"].toString();
        if (taskPoints.contains(name))
            EXPECT_EQ(row["score"].toString().toInt(), taskPoints[name]) << name.toStdString();
        if (name == "每日签到") {
            const QString day = row["modify_time"].toString().left(10);
            EXPECT_NE(day, Clock::now().date().toString(Qt::ISODate));
            EXPECT_FALSE(signInDays.contains(day)) << day.toStdString();
            signInDays << day;
        }
    }
    EXPECT_TRUE(taskPoints.contains("注册账号"));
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
            {&owner,
             [&](const QList<UQLevelRight>& levels) { outcome = QString("%1 levels").arg(levels.size()); }},
            {&owner, [&](const RequestError& error) { outcome = error.message(); }});
        settle();
        EXPECT_EQ(outcome, expected);
    }
}

} // namespace
