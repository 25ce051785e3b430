#include "models/UQCircleContentModel.h"
#include "platform/controls/Button.h"
#include "platform/scroll/ListView.h"
#include "routes/AccountRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/PeopleRoutes.h"
#include "routes/PostsRoutes.h"
#include "sandbox/server/Backend.h"
#include "support/app/PageTest.h"

namespace {

const QString Home = "userhome.json";
const QString Replies = "mineReplyList.json";
const QString Posts = "minePublishList.json";
const QString Favourites = "mineStoreTieZiList.json";

QJsonObject post(int id, const QString& userId, const QString& title)
{
    return {{"id", id},
            {"user_id", userId},
            {"circle_id", 203},
            {"gmt_createtime", "2030-01-01 09:00"},
            {"title", title},
            {"content", title + "，正文。"},
            {"imgList", QJsonArray()}};
}

QJsonArray posts(int count, const QString& userId)
{
    QJsonArray rows;
    for (int i = 1; i <= count; ++i)
        rows << post(6000 + i, userId, QString("第%1篇帖子").arg(i));
    return rows;
}

class PersonalPage : public PageTest {
protected:
    void openPage(const QString& userId) { open(routes::PersonalPage{.userId = userId}); }

    void scrollDown(int by)
    {
        drag({187, 560}, {187, 560 - by});
        settle();
    }

    void scrollToTop()
    {
        list().setContentOffset({0, 0});
        settle();
    }

    void fetchMore()
    {
        list().scrollToBottom(false);
        settle();
        drag({187, 500}, {187, 300});
        settle();
    }

    /// The glyph of the first post's operations button.
    QString operationsGlyph()
    {
        for (const QWidget* widget : window().findChildren<QWidget*>())
            if (const auto* button = dynamic_cast<const Button*>(widget);
                button && button->isVisible() && button->accessibleName() == "帖子操作")
                return button->picture().name();
        return {};
    }

    void addPosts(const QJsonArray& rows)
    {
        sandbox.withState([&](sandbox::Backend& backend) {
            sandbox::Table table = backend.table("circles/posts", "circles/posts.json");
            for (const QJsonValue row : rows)
                table.prepend(row.toObject());
        });
    }
};

TEST_F(PersonalPage, AnotherUsersTabsAndWhatTheUserDoesWithAPost)
{
    const QString me = logIn();
    openPage("90002");
    EXPECT_TRUE(shows("西湖边的老周"));
    EXPECT_TRUE(shows("支架术后一年，每天六千步"));
    EXPECT_TRUE(shows("TA的回复"));
    EXPECT_TRUE(shows("每天六千步我坚持了一年，关键是慢慢加量，别一下子走太多。"))
        << "the replies come first";
    EXPECT_EQ(sandbox.last(Replies)["re_user_id"], "90002");
    shot("personal-page-replies");

    tap("头像");
    EXPECT_TRUE(opened<routes::PersonalPage>()) << "another user's avatar does nothing";

    tap("TA的圈子");
    EXPECT_TRUE(shows("暂无数据"));
    EXPECT_EQ(sandbox.count("circleList2.json"), 1);

    tap("TA的帖子");
    EXPECT_TRUE(shows("支架术后满一年，聊聊我的康复心得"));
    sandbox.clearRequests();
    tap("TA的回复");
    tap("TA的帖子");
    EXPECT_EQ(sandbox.count(Posts), 0) << "a tab's list loads once";

    scrollDown(200);
    EXPECT_TRUE(canTap("TA的圈子")) << "the tabs stay under the bar";
    shot("personal-page-scrolled");
    scrollToTop();

    tap("点赞");
    EXPECT_EQ(sandbox.count("clickyes.json"), 1);
    EXPECT_EQ(operationsGlyph(), "U+E61A");

    tap("帖子操作");
    tap("收藏帖子");
    EXPECT_EQ(sandbox.last("focusTieziOrNot.json")["isStore"], "0");
    tap("帖子操作");
    EXPECT_TRUE(shows("取消收藏")) << "the post stays, now favourited";
    tap("关注用户");
    EXPECT_EQ(sandbox.last("focusOrNot.json")["status"], "0");
    tap("帖子操作");
    EXPECT_TRUE(shows("取消关注"));
    tap("取消");

    back();
    openPage(me);
    EXPECT_TRUE(shows("回复的"));
    tap("收藏的");
    EXPECT_TRUE(shows("收藏的"));
    EXPECT_EQ(sandbox.last(Favourites)["re_user_id"], me);
    EXPECT_FALSE(showsNow("你还没有收藏任何任何帖子哦"));
    EXPECT_EQ(list().rowCount(0), 2) << "the header and the post favourited there";
    EXPECT_EQ(operationsGlyph(), "U+E61A") << "a favourite is not one's own to delete";
    shot("personal-page-own-favourites");
    tap("帖子操作");
    tap("取消收藏");
    EXPECT_TRUE(shows("你还没有收藏任何任何帖子哦"));
    EXPECT_FALSE(showsNow("去发帖"));
    EXPECT_EQ(sandbox.last("focusTieziOrNot.json")["isStore"], "1");

    tap("头像");
    EXPECT_TRUE(opened<routes::MyInfo>()) << "one's own avatar opens one's information";
}

TEST_F(PersonalPage, OnesOwnSignatureAndPosts)
{
    const QString me = logIn();
    addPosts({post(6100, me, "第一次发帖")});
    openPage(me);
    EXPECT_TRUE(shows("介绍下自己~"));
    tap("编辑签名");
    EXPECT_TRUE(opened<routes::EditSignature>());
    type("签名", "每天走一万步");
    tap("保存");
    EXPECT_TRUE(shows("每天走一万步")) << "the header shows it at once";
    EXPECT_EQ(sandbox.last("submitUserDesc.json")["descp"], "每天走一万步");

    tap("发表的");
    EXPECT_TRUE(shows("第一次发帖"));
    EXPECT_EQ(operationsGlyph(), "U+E60E");
    tap("帖子操作");
    tap("删除");
    EXPECT_TRUE(shows("你还没有发表任何帖子哦"));
    EXPECT_EQ(sandbox.last("delTieziInfo.json")["tiezi_id"], "6100");
    shot("personal-page-own-empty");

    const auto posting = capture<routes::NewPost>();
    tap("去发帖");
    ASSERT_TRUE(opened<routes::NewPost>());
    back();
    UQCircleContentModel written = UQCircleContentModel::from(post(6200, me, "第二次发帖"));
    posting->didPost(written);
    settle();
    EXPECT_TRUE(shows("第二次发帖"));
    EXPECT_FALSE(showsNow("你还没有发表任何帖子哦"));

    back();
    openPage(me);
    EXPECT_TRUE(shows("每天走一万步")) << "the server kept it";
}

TEST_F(PersonalPage, AnotherUsersCirclesOpenAndAreNotJoinedHere)
{
    const auto circle = capture<routes::Circle>();
    sandbox.withState([](sandbox::Backend& backend) {
        sandbox::Table members = backend.table("circles/members");
        for (const int id : {202, 207, 201})
            members.append({{"key", QString("90003>%1").arg(id)}, {"user_id", "90003"}, {"target", id}});
    });
    openPage("90003");
    tap("TA的圈子");
    EXPECT_TRUE(shows("营养食疗"));
    EXPECT_FALSE(showsNow("加入")) << "a circle is opened here, not joined";
    EXPECT_EQ(list().rowCount(0), 4);
    EXPECT_EQ(list().frameOfRow({0, 1}).height(), 73);
    EXPECT_EQ(list().frameOfRow({0, 2}).height(), 70);
    EXPECT_EQ(list().frameOfRow({0, 3}).height(), 85);
    shot("personal-page-circles");
    tap("营养食疗");
    EXPECT_TRUE(opened<routes::Circle>());
    EXPECT_EQ(circle->typeId, 207);
}

TEST_F(PersonalPage, AVisitorReadsAnotherUsersReplies)
{
    openPage("90003");
    EXPECT_TRUE(shows("补充一下：饭后半小时再出门散步，效果最好。"));
}

TEST_F(PersonalPage, ALoginThatMakesThePageOnesOwnStartsItsListsAgain)
{
    const QJsonObject account = sandbox.addAccount();
    const QString id = account["userid"].toString();
    openPage(id);
    EXPECT_TRUE(shows("TA的回复"));
    EXPECT_EQ(sandbox.last(Replies)["re_user_id"], id);

    sandbox.clearRequests();
    logIn();
    EXPECT_TRUE(shows("回复的"));
    EXPECT_TRUE(showsNow("收藏的"));
    EXPECT_EQ(sandbox.count(Replies), 1) << "tab 0 again, as one's own replies";
    tap("收藏的");
    EXPECT_EQ(sandbox.count(Favourites), 1) << "not read as the other user's circles";
}

TEST_F(PersonalPage, AFailedHeaderWaitsForALoginBeforeAnyList)
{
    sandbox.answer(Home, sandbox::refuse("服务繁忙"));
    openPage("90002");
    EXPECT_EQ(sandbox.count(Replies), 0) << "the lists wait for the header";
    EXPECT_FALSE(showsNow("TA的回复"));

    sandbox.restore(Home);
    logIn();
    EXPECT_TRUE(shows("TA的回复"));
    EXPECT_EQ(sandbox.count(Replies), 1);
}

TEST_F(PersonalPage, AFailedPageIsAskedAgainAndOneLoadRunsAtATime)
{
    logIn();
    addPosts(posts(10, "90006"));
    openPage("90006");
    tap("TA的帖子");
    EXPECT_TRUE(shows("第10篇帖子"));

    sandbox.answer(Posts, sandbox::refuse("服务繁忙"));
    fetchMore();
    EXPECT_EQ(sandbox.last(Posts)["pageNo"], "2");
    EXPECT_TRUE(shows("服务繁忙")) << "the posts list says why";

    sandbox.restore(Posts);
    sandbox.stall(Posts);
    sandbox.clearRequests();
    fetchMore();
    fetchMore();
    EXPECT_EQ(sandbox.count(Posts), 1) << "one load of a list at a time";
    EXPECT_EQ(sandbox.last(Posts)["pageNo"], "2") << "no page is lost";
    sandbox.release(Posts);
    settle();
    EXPECT_EQ(list().rowCount(0), 1 + 13) << "the header, the first page and the second";
}

} // namespace
