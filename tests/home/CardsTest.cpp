#include "CardTest.h"
#include "Common/Notifications.h"
#include "Common/shell/Network.h"
#include "Common/shell/News.h"
#include "home/cards/UQHomeActivityCell.h"
#include "home/cards/UQHomeDiscussedCell.h"
#include "home/cards/UQHomeFCBottomImageView.h"
#include "home/cards/UQHomeHealthNewView.h"
#include "home/cards/UQHomeHealthTipsCell.h"
#include "home/cards/UQHomeHealthWarCell.h"
#include "home/cards/UQHomeZZBKCell.h"
#include "home/circle/NearbyCircleView.h"
#include "home/circle/UQCycleDownView.h"
#include "home/circle/UQHomeFindCicleCell.h"
#include "home/tools/UQHomeToolItemView.h"
#include "home/tools/UQHomeToolView.h"
#include "home/tools/UQHomeToolViewCell.h"
#include "models/Records.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/WebRoutes.h"
#include "routes/WifiRoutes.h"

namespace {

using Cards = CardTest;

QList<UQFindAppHosCircleItem> notices(const QStringList& texts)
{
    QList<UQFindAppHosCircleItem> items;
    for (const QString& text : texts)
        items.append({.descp = text});
    return items;
}

TEST_F(Cards, HotPostsAndQuestionsOpenWhatTheyShow)
{
    const auto post = watch<routes::Post>();
    const auto question = watch<routes::Question>();
    auto* posts = place<UQHomeFindCicleCell>({0, 64, 375, UQHomeFindCicleCell::Height});
    auto* questions = place<UQHomeDiscussedCell>({0, posts->bottom(), 375, UQHomeDiscussedCell::Height});
    const auto asked =
        recordsFrom<UQQATalkListHomeModel>(sandbox.call("V2.0/helpTalk/talk_list_home.json")["result"]);
    posts->reloadData(recordsFrom<HotPost>(sandbox.call("V2.0/circle/appCircleTopList.json")["result"]));
    questions->reloadData(asked);
    shot("headlines");

    tap("康复心得");
    EXPECT_EQ(post->contentId, 5002);
    back();

    questions->reloadData(asked.mid(1));
    EXPECT_FALSE(showsNow("胃镜"));
    tap("降压药");
    EXPECT_EQ(question->id, "7099");
    EXPECT_TRUE(question->showRightMoreBtn);
    const QJsonObject detail = sandbox.call("V2.0/helpTalk/talk_Info.json", {{"title_id", question->id}});
    EXPECT_EQ(detail["code"], "0") << "a featured question is one that the question pages know";
}

TEST_F(Cards, TheTickerMovesUpEveryFiveSecondsAndAReloadStartsAfresh)
{
    auto* ticker = place<UQCycleDownView>({0, 100, 300, 48});
    const auto lines = [&] { return texts().filter("条").join(' '); };

    ticker->reloadData(notices({"甲条", "乙条", "丙条"}));
    advance(6s);
    EXPECT_EQ(lines(), "乙条 丙条");
    advance(5s);
    EXPECT_EQ(lines(), "丙条 甲条");

    ticker->reloadData(notices({"甲条", "乙条", "丙条"}));
    Clock::advance(5200ms);
    ticker->reloadData(notices({"丁条", "戊条"}));
    advance(20s);
    EXPECT_EQ(lines(), "丁条 戊条");
}

TEST_F(Cards, TheNearbyCircleUnfoldsItsTools)
{
    const auto circlePage = watch<routes::Circle>();
    watch<routes::SpeedInternet>();
    const auto tool = [&](const QString& title, const QString& icon) {
        return QJsonObject{{"title", title}, {"native_id", "58"}, {"img_url", picture("icon/" + icon)}};
    };
    QJsonObject reply{{"hlist", QJsonArray{tool("预约挂号", "event"), tool("检查项目", "biotech"),
                                           tool("加速上网", "speed")}},
                      {"toplist", QJsonArray{QJsonObject{{"descp", "本周六有义诊"}},
                                             QJsonObject{{"descp", "陪护清单"}, {"type", 2}}}}};
    auto* card = place<NearbyCircleView>({0, 64, 0, 0});
    auto* away = place<NearbyCircleView>({0, 300, 0, 0});
    away->showCircle(UQHomeFindAppHosCircleModel::from(reply));
    EXPECT_TRUE(shows("未检测到附近医院健康圈"));
    EXPECT_FALSE(showsNow("预约挂号"));

    reply["cinfo"] = QJsonObject{{"id", 12}, {"circle", "湖滨病友圈"}};
    auto circle = UQHomeFindAppHosCircleModel::from(reply);
    card->showMore = {&owner, [&] {
                          circle.isShowMore = true;
                          card->showCircle(circle);
                      }};
    card->showCircle(circle);
    settle();
    shot("nearby-circle");
    EXPECT_FALSE(showsNow("加速上网"));
    tap("全部服务");
    tap("加速上网");
    EXPECT_TRUE(opened<routes::SpeedInternet>());
    back();
    tap("本周六有义诊");
    EXPECT_EQ(circlePage->typeId, 12);
}

TEST_F(Cards, TheNewsCardPutsItsOneAdvertisementFifth)
{
    struct : shell::Provides<shell::News> {
        void setSelectedKeyword(const QString& tag) override { selected = tag; }
        QString selected;
    } news;
    const auto web = watch<routes::Web>();
    const auto articles =
        recordsFrom<UQHealthHomeModel>(sandbox.call("hos/health/my_health_list_v2.json")["result"]).first(5);
    const QStringList tags{"慢病", "体检", "饮食", "睡眠", "孕产"};
    auto* card = place<UQHomeHealthTipsCell>({});
    card->reFreshTableView = {&owner, [&] { card->reloadData(articles, tags); }};

    card->reloadData(articles.first(4), {});
    settle();
    EXPECT_EQ(sandbox.count("adsbypositionid.html"), 0);

    card->reloadData(articles, tags);
    EXPECT_TRUE(shows("广告"));
    shot("news-card");
    EXPECT_EQ(card->height(), 45 + 85 + 6 * 88);
    EXPECT_LT(rectOf("广告").top(), rectOf(articles[4].title).top());
    EXPECT_EQ(sandbox.count("adsbypositionid.html"), 1);

    tap("孕产");
    EXPECT_EQ(news.selected, "孕产");
    tap(articles[4].title);
    EXPECT_EQ(web->title, articles[4].title);
    EXPECT_FALSE(web->needHideShare);
}

TEST_F(Cards, PicturesAndTilesOpenTheirPages)
{
    const auto web = watch<routes::Web>();
    auto* services = place<UQHomeActivityCell>({0, 20, 375, UQHomeActivityCell::Height});
    auto* campaigns = place<UQHomeHealthWarCell>({0, 250, 0, 0});
    auto* encyclopedia = place<UQHomeZZBKCell>({0, 445, 0, 0});
    services->reloadData(
        {{.title = "上门护理", .img_url = picture("article/1"), .h5_url = "http://pages.test/1"},
         {.title = "体检套餐", .img_url = picture("article/2"), .h5_url = "http://pages.test/2"}});
    campaigns->reloadData({{picture("article/3"), "http://pages.test/3", "万步挑战"},
                           {picture("article/4"), "http://pages.test/4", "早睡打卡"},
                           {picture("article/5"), "http://pages.test/5", "戒烟行动"}});
    encyclopedia->reloadData({{"1", "感冒"},
                              {"2", "头痛"},
                              {"3", "失眠"},
                              {"4", "胃炎"},
                              {"5", "哮喘"},
                              {"6", "痛风"},
                              {"7", "贫血"}});
    settle();
    shot("picture-cards");
    EXPECT_FALSE(showsNow("贫血"));
    tap(300, 200);
    EXPECT_EQ(depth(), 1);

    drag({340, 350}, {40, 350});
    for (const QString title : {"体检套餐", "戒烟行动", "痛风"}) {
        tap(title);
        EXPECT_EQ(web->title, title);
        back();
    }
}

TEST_F(Cards, AReusedEntryShowsItsOwnMark)
{
    auto* view = place<UQHomeHealthNewView>({0, 64, 94, 90});
    auto* backdrop = place<UQHomeFCBottomImageView>({0, 200, 375, 120});
    backdrop->refreshByJumpUrl("", "", "活动");
    const auto showsMark = [&](const QString& address) {
        return std::ranges::any_of(view->children(), [&](QObject* child) {
            const auto* image = dynamic_cast<ImageView*>(child);
            return image && image->url() == address;
        });
    };
    UQHomeCategoryModel entry{
        .title = "健康测评", .img_url = picture("icon/fact_check"), .newtype_startus = 1, .KKey1 = "test"};

    for (const QString mark : {"icon/star", "icon/fiber_new"}) {
        entry.mark_img_url = picture(mark);
        view->setData(entry);
        EXPECT_TRUE(showsMark(entry.mark_img_url));
    }
    entry.click();
    view->setData(entry);
    EXPECT_FALSE(showsMark(entry.mark_img_url));

    tap("活动");
    EXPECT_EQ(depth(), 1);
    shot("entry");
}

TEST_F(Cards, TheToolsStripMarksTheSignInAndOutlivesTheServer)
{
    const auto speedUp = watch<routes::SpeedInternet>();
    auto* strip = place<UQHomeToolView>({0, 64, 375, 86});
    settle();
    const auto isMarked = [&] {
        return dynamic_cast<UQHomeToolItemView&>(*strip->hitTest({262, 30})).showsRedCicle();
    };
    EXPECT_TRUE(isMarked());
    shot("tools");

    sandbox.answer("todaySign.json", sandbox::ok(QJsonObject{{"isSign", 1}}));
    logIn();
    Notifications::UserSignedChange.post();
    settle();
    EXPECT_FALSE(isMarked());
    tap("就医助手");
    EXPECT_EQ(speedUp->showType, routes::SpeedInternet::ShowType::VisitAssistant);
    back();

    sandbox.answer("homeService.json", sandbox::ok(QJsonArray()));
    strip->refresh();
    settle();
    EXPECT_FALSE(showsNow("就医助手"));

    sandbox.fail("homeService.json");
    restart();
    place<UQHomeToolView>({0, 64, 375, 86});
    EXPECT_TRUE(shows("就医助手"));
}

TEST_F(Cards, TheHospitalLineFollowsTheNetwork)
{
    const auto web = watch<routes::Web>();
    place<UQHomeToolViewCell>({0, 64, 375, UQHomeToolViewCell::Height});
    const auto moveTo = [&](NetworkState state) {
        shell::network().setStatus(state);
        Notifications::SetHospitalName.post();
        settle();
    };

    moveTo(NetworkState::HospitalWifi);
    EXPECT_TRUE(shows("邀您畅享极速娱乐!"));
    shot("hospital-line");
    tap("杭州湖滨医院");
    EXPECT_EQ(web->title, "杭州湖滨医院");
    back();

    moveTo(NetworkState::Cellular4G);
    EXPECT_TRUE(shows("在家也能享受极速娱乐啦"));
    EXPECT_FALSE(showsNow("邀您畅享"));
}

} // namespace
