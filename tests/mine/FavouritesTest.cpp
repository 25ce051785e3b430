#include "Common/Notifications.h"
#include "api/FavouriteArticleCalls.h"
#include "models/ZVFavoriteModels.h"
#include "platform/scroll/ListView.h"
#include "routes/MineRoutes.h"
#include "routes/VideoRoutes.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

#include <QJsonDocument>

namespace {

const QString Videos = "user/getFavorites.html";
const QString Articles = "hosInfoComments/getCollectionList.json";

QJsonObject video(int id, const QString& name)
{
    return {{"product_id", id}, {"product_name", name}, {"product_type", "01"}};
}

QJsonObject article(const QString& id, const QString& title)
{
    return {
        {"id", id}, {"title", title}, {"h5_url", "https://pages.example/" + id}, {"resource", "Quorin健康"}};
}

sandbox::Reply videoPage(const QJsonArray& products, int count)
{
    return sandbox::ok(QJsonObject{{"products", products}, {"count", count}});
}

TEST(FavouriteRecords, NumbersOutOfEveryRangeAreHeldAtItsEdgeOrAsNothing)
{
    struct Case {
        const char* sent;
        qint32 id;
        qint64 wide;
        double size;
    };
    const Case cases[] = {
        {"NaN", 0, 0, 0},
        {"-1e400", -1, -1, 0},
        {"99999999999999999999999", std::numeric_limits<qint32>::max(), std::numeric_limits<qint64>::max(),
         1e23},
        {"-99999999999999999999999", std::numeric_limits<qint32>::min(), std::numeric_limits<qint64>::min(),
         -1e23},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.sent);
        const QJsonObject product{
            {"product_id", sent.sent}, {"is_speed", sent.sent}, {"file_totalsize", sent.sent}};
        const auto page =
            ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray<ZVFavoriteMovieModel>(
                QJsonObject{
                    {"code", "0"},
                    {"result", QJsonObject{{"count", sent.sent}, {"products", QJsonArray{product}}}}});
        ASSERT_EQ(page.products.size(), 1);
        EXPECT_EQ(page.products[0].product_id, sent.id);
        EXPECT_EQ(page.products[0].is_speed, sent.wide);
        EXPECT_DOUBLE_EQ(page.products[0].file_totalsize, sent.size);
        EXPECT_EQ(page.count, sent.wide);
    }
}

class Favourites : public PageTest {
protected:
    void swipeDelete(const QString& text)
    {
        const QRect row = rectOf(text);
        drag({330, row.center().y()}, {60, row.center().y()});
        settle();
        tap("删除");
        settle();
    }
};

TEST(FavouriteRecords, AReplyBecomesItsStatusItsRecordsAndTheTotal)
{
    const QJsonValue reply = QJsonDocument::fromJson(R"({
        "code": "0", "errorMsg": "",
        "result": {"count": "37", "products": [
            {"product_id": "123", "file_totalsize": "2048.5", "product_name": null, "isalbum": 1,
             "tag": [{"tag_id": "1", "tag_name": "纪录片"}, "not a tag", {"tag_id": "2", "tag_name": "科普"}]},
            "not a product",
            {"product_id": 9, "cp_name": "健康科普"}
        ]}})")
                                 .object();
    const auto page =
        ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray<ZVFavoriteMovieModel>(reply);
    EXPECT_EQ(page.status.code, "0");
    EXPECT_FALSE(page.status.success);
    EXPECT_EQ(page.count, 37) << "from the count, not from the page";
    ASSERT_EQ(page.products.size(), 2);
    EXPECT_EQ(page.products[0].product_id, 123);
    EXPECT_DOUBLE_EQ(page.products[0].file_totalsize, 2048.5);
    EXPECT_EQ(page.products[0].product_name, "");
    ASSERT_EQ(page.products[0].tag.size(), 2);
    EXPECT_EQ(page.products[0].tag[1].tag_name, "科普");
    EXPECT_TRUE(page.products[1].tag.isEmpty());
    EXPECT_EQ(page.products[1].cp_name, "健康科普");

    const auto none =
        ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray<ZVFavoriteMusicModel>(
            QJsonObject{{"code", "0"},
                        {"result", QJsonObject{{"count", 4}, {"products", QJsonValue::Null}}}});
    EXPECT_TRUE(none.products.isEmpty());
    EXPECT_EQ(none.count, 4);
}

TEST_F(Favourites, BothListsAreCountedOpenedAndEmptiedByRemoval)
{
    logIn();
    sandbox.answer(Articles, sandbox::ok(QJsonArray{article("31", "春季养肝")}));
    open(routes::Favourites{});
    EXPECT_TRUE(shows("资讯(1)"));
    EXPECT_TRUE(showsNow("影视(3)"));
    EXPECT_TRUE(showsNow("春季养肝"));
    shot("favourites");

    tap("春季养肝");
    EXPECT_TRUE(opened<routes::Web>());
    back();

    sandbox.answer(Articles, sandbox::ok(QJsonArray()));
    sandbox.answer("hosInfoComments/delCollectionHosInfo.json", sandbox::refuse("取消失败"));
    swipeDelete("春季养肝");
    EXPECT_TRUE(showsNow("资讯(1)")) << "a refusal keeps the row";
    sandbox.restore("hosInfoComments/delCollectionHosInfo.json");
    swipeDelete("春季养肝");
    EXPECT_EQ(sandbox.last("hosInfoComments/delCollectionHosInfo.json")["hos_info_id"], "31");
    EXPECT_TRUE(shows("资讯(0)"));
    EXPECT_TRUE(showsNow("啊哦,您还没有收藏任何内容哦..."));
    shot("favourites-empty");

    tap("影视(3)");
    EXPECT_TRUE(shows("八段锦跟练"));
    shot("favourite-videos");
    swipeDelete("八段锦跟练");
    EXPECT_EQ(sandbox.last("user/delFavorites.html")["product_id"], "9003");
    EXPECT_TRUE(shows("影视(2)"));
    EXPECT_FALSE(showsNow("八段锦跟练"));

    const auto video = std::make_shared<std::optional<routes::Video>>();
    routes::add<routes::Video>([video](const routes::Video& route) {
        *video = route;
        return new Page;
    });
    tap("纪录片：人体的奥秘");
    EXPECT_EQ(video->value().id, "9001");
}

TEST_F(Favourites, AnArticleKeptElsewhereIsListedAndAChangeReloadsTheList)
{
    logIn();
    open(routes::Favourites{});
    EXPECT_TRUE(shows("资讯(0)"));
    HTTPRequest::addCollectionHosInfoWithId("3001", {}, {});
    settle();
    Notifications::FavoriteStatusChange.post();
    EXPECT_TRUE(shows("资讯(1)"));
    EXPECT_EQ(sandbox.last(Articles)["pageSize"], "200");
}

TEST_F(Favourites, ARemovalTakesOutItsOwnVideoWhereverItStandsByNow)
{
    logIn();
    sandbox.answer(Videos, videoPage({video(1, "甲片"), video(2, "乙片"), video(3, "丙片")}, 3));
    open(routes::Favourites{});
    tap("影视(3)");
    EXPECT_TRUE(shows("乙片"));

    // A pull loads the list anew, with the second one gone to the top, while the removal is under way.
    sandbox.answer(Videos, videoPage({video(2, "乙片"), video(3, "丙片"), video(1, "甲片")}, 3));
    sandbox.stall(Videos);
    pullDown();
    sandbox.stall("user/delFavorites.html");
    swipeDelete("乙片");
    sandbox.release(Videos);
    settle();
    ASSERT_EQ(sandbox.count(Videos), 2);
    release();
    settle();
    EXPECT_FALSE(showsNow("乙片"));
    EXPECT_TRUE(showsNow("甲片"));
    EXPECT_TRUE(showsNow("丙片"));
    EXPECT_TRUE(showsNow("影视(2)"));
}

TEST_F(Favourites, VideosComeByPagesOfAHundredUntilTheTotalAndAZeroTotalShowsTheEmptyView)
{
    logIn();
    QJsonArray hundred;
    for (int id = 1; id <= 100; ++id)
        hundred << video(id, QString("影片%1").arg(id));
    sandbox.answer(Videos, videoPage(hundred, 130));
    open(routes::Favourites{});
    tap("影视(130)");
    EXPECT_EQ(sandbox.last(Videos)["pagesize"], "100");
    EXPECT_EQ(sandbox.last(Videos)["type"], "01");

    sandbox.answer(Videos, videoPage({video(101, "影片101")}, 999));
    ListView* videos = nullptr;
    for (QWidget* view : routes::mainNav()->topPage()->findChildren<QWidget*>())
        if (auto* list = dynamic_cast<ListView*>(view);
            list && list->isVisibleTo(routes::mainNav()->topPage()))
            if (list->rowCount(0) == 100)
                videos = list;
    ASSERT_TRUE(videos);
    videos->scrollToBottom(false);
    settle();
    drag({187, 500}, {187, 300});
    settle();
    EXPECT_EQ(sandbox.last(Videos)["pageno"], "2");
    EXPECT_EQ(videos->rowCount(0), 101);
    EXPECT_TRUE(showsNow("影视(130)")) << "a later page leaves the total";

    sandbox.answer(Videos, videoPage(hundred, 0));
    videos->scrollToTop(false);
    pullDown();
    settle();
    EXPECT_TRUE(shows("影视(0)"));
    EXPECT_TRUE(showsNow("快快找点自己喜欢的内容吧"));
}

} // namespace
