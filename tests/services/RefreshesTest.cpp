#include "Common/cache/LocalData.h"
#include "Common/json/Readers.h"
#include "Common/shell/Points.h"
#include "models/UQAdvModel.h"
#include "services/HealthTasks.h"
#include "services/ServicesTest.h"
#include "services/StartUpRefreshes.h"

#include <QBuffer>

using testing::ElementsAre;

namespace {

const QString TaskList = "health_center/health_task.json";

class Refreshes : public ServicesTest {
protected:
    void offerTasks()
    {
        sandbox.answer(TaskList, sandbox::ok(parseJson(R"([
            {"multiple": 1.5, "list": [{"id": 2, "task_name": "上传头像", "score": 5, "h_score": 3}]},
            {"multiple": 1, "list": [{"id": 6, "task_name": "修改昵称", "score": 5, "h_score": 1},
                                     {"id": 12, "finish": true}]},
            {"list": null}])")));
    }

    void refresh(void (*start)())
    {
        start();
        settle();
    }
};

TEST_F(Refreshes, ATaskIsCelebratedOnceWithItsGroupsMultiplier)
{
    struct Alerts : shell::Provides<shell::Points> {
        void showPointsAlert(const QString& title, const QString& points, const QString& experience) override
        {
            shown << title + ' ' + points + ' ' + experience;
        }
        QStringList shown;
    } alerts;
    logIn();
    offerTasks();
    refresh(PublicConfig::requestHealthTaskList);
    sandbox.answer(TaskList, sandbox::ok(QJsonArray()));
    refresh(PublicConfig::requestHealthTaskList);

    for (const int id : {2, 2, 6, 12, 99})
        PublicConfig::finshTaskOfAlertView(id);
    EXPECT_TRUE(alerts.shown.isEmpty());
    advance(1s);
    EXPECT_THAT(alerts.shown, ElementsAre("上传头像 8 3", "修改昵称 5 1"));
}

TEST_F(Refreshes, NoTasksOutlastALogout)
{
    logIn();
    offerTasks();
    refresh(PublicConfig::requestHealthTaskList);
    EXPECT_EQ(storedHealthTasks().size(), 3);

    sandbox.stall(TaskList);
    refresh(PublicConfig::requestHealthTaskList);
    ZVUser_Info::getUserInfo().logOut();
    refresh(PublicConfig::requestHealthTaskList);
    release();
    EXPECT_TRUE(storedHealthTasks().isEmpty());
}

TEST_F(Refreshes, AnOwnSplashIsStoredOnlyWithItsPicture)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QBuffer png;
    picture.save(&png, "PNG");
    sandbox.answerRaw("good.png", png.data(), "image/png");
    sandbox.fail("bad.png", 404);

    const auto storedAfter = [&](const QString& advertiser, const QString& file) {
        const QJsonObject ad{
            {"ad_type", advertiser}, {"ad_vert_id", advertiser}, {"pic", sandbox.address() + '/' + file}};
        sandbox.answer("ad/adsbypositionid.html", sandbox::ok(QJsonArray{ad}));
        refresh(PublicConfig::getLotteryActivity);
        const QJsonValue stored = PublicConfig::getDataServicesByLocalData(CacheKey::OpenScreenAds);
        return UQAdvModel::fromArchive(stored[0]).pic.section('/', -1);
    };
    EXPECT_EQ(storedAfter("0", "good.png"), "good.png");
    EXPECT_EQ(storedAfter("0", "bad.png"), "good.png");
    EXPECT_EQ(storedAfter("3", "bad.png"), "bad.png");
}

TEST_F(Refreshes, TheTvGatewayIsUnavailableUnlessTheServerSaysOtherwise)
{
    const std::pair<sandbox::Reply, int> cases[] = {
        {sandbox::ok("3"), 3}, {sandbox::refuse("无"), 1}, {sandbox::ok(2), 2}, {sandbox::notFound(), 1}};
    for (const auto& [reply, state] : cases) {
        sandbox.answer("user_hospital/gateway_source.json", reply);
        refresh(PublicConfig::getPPTIsPlayState);
        EXPECT_EQ(PublicConfig::isPlayState(), state);
    }
}

} // namespace
