#include "Common/Notifications.h"
#include "routes/CirclesRoutes.h"
#include "routes/PostsRoutes.h"
#include "sandbox/server/Request.h"
#include "support/app/PageTest.h"
#include "ui/Theme.h"
#include "ui/regions/UQAddressForCircleCell.h"

namespace {

const QString Join = "addQuanziOrExit.json";

class AllCircles : public PageTest {
protected:
    void didLaunch() override
    {
        PageTest::didLaunch();
        Notifications::DidSelectCircle.observe(
            {&window(), [this](qint64 id, const QString& name) { picked << QString::number(id) + name; }});
    }

    QStringList picked;

    /// Whether the picker's row of this name is the chosen one.
    bool isHighlighted(const QString& name)
    {
        const QPoint place = rectOf(name).center();
        for (QWidget* view : window().findChildren<QWidget*>())
            if (auto* row = dynamic_cast<UQAddressForCircleCell*>(view);
                row && row->isVisibleTo(&window()) && row->frameInWindow().contains(place))
                return row->backgroundColor() == Theme::Blue;
        ADD_FAILURE() << "no row " << name.toStdString();
        return false;
    }
};

TEST_F(AllCircles, JoinFromATypeThenPinAndQuitUnderMyCircles)
{
    logIn();
    open(routes::AllCircles{});
    EXPECT_TRUE(shows("猜你喜欢"));
    shot("all-circles-mine-empty");

    tap("母婴亲子");
    EXPECT_TRUE(shows("孕妈交流"));
    EXPECT_EQ(sandbox.last("getMoreCircleList3.json")["type_id"], "2");
    tap("加入孕妈交流");
    settle();
    EXPECT_EQ(sandbox.last(Join)["status"], "0");
    tap("加入宝宝健康");
    settle();
    shot("all-circles-type");

    tap("我的圈子");
    EXPECT_TRUE(shows("宝宝健康"));
    // Once the user has circles, they alone are listed.
    EXPECT_FALSE(shows("猜你喜欢"));
    EXPECT_LT(rectOf("孕妈交流").top(), rectOf("宝宝健康").top());
    tap("退出宝宝健康");
    tap("置顶圈子");
    settle();
    EXPECT_EQ(sandbox.last("stickMyCircle.json")["type_id"], "205");
    EXPECT_LT(rectOf("宝宝健康").top(), rectOf("孕妈交流").top());

    tap("退出宝宝健康");
    tap("退出圈子");
    settle();
    EXPECT_EQ(sandbox.last(Join)["status"], "1");
    EXPECT_FALSE(canTap("退出宝宝健康"));
    EXPECT_TRUE(canTap("退出孕妈交流"));
}

TEST_F(AllCircles, APlaceIsChosenFromTheServersListAndShownAgain)
{
    logIn();
    open(routes::AllCircles{});
    tap("选择地区");
    EXPECT_TRUE(shows("选择地区"));
    tap("浙江省");
    tap("杭州市");
    EXPECT_TRUE(shows("浙江省杭州市"));
    EXPECT_EQ(sandbox.count("provAndcity.json"), 1);

    // The picker comes back as it was left, with its list.
    tap("选择地区");
    EXPECT_TRUE(shows("杭州市"));
    EXPECT_TRUE(isHighlighted("杭州市"));
    EXPECT_EQ(sandbox.count("provAndcity.json"), 1);
    shot("all-circles-region");
    tap("江苏省");
    tap("浙江省");
    EXPECT_TRUE(isHighlighted("浙江省"));
    EXPECT_FALSE(isHighlighted("杭州市")) << "another province cleared the city's highlight";
    tap("返回");
    tap("选择地区");
    EXPECT_TRUE(isHighlighted("杭州市")) << "named by the page again";
}

TEST_F(AllCircles, TheStripOfTypesScrollsToTheChosenOne)
{
    logIn();
    const QJsonArray types = [] {
        QJsonArray made;
        for (int index = 1; index <= 20; ++index)
            made << QJsonObject{{"id", index}, {"typeName", QString("类型%1").arg(index)}};
        return made;
    }();
    sandbox.answer("getCircleParentList.json", sandbox::ok(types));
    open(routes::AllCircles{});
    ASSERT_TRUE(shows("类型8"));
    drag({40, 600}, {40, 350});
    settle();
    tap("类型15");
    settle();
    EXPECT_NEAR(rectOf("类型15").center().y(), (Screen::NavBarHeight + 36 + Screen::Height) / 2, 25)
        << "it stands in the middle of the strip";
}

TEST_F(AllCircles, PickingJoinsASuggestedCircleFirstAndReturnsToThePost)
{
    logIn();
    open(routes::NewPost{});
    open(routes::PickCircle{.isBackTwo = false});
    EXPECT_TRUE(shows("需要先选择圈子，再发布话题哦"));
    EXPECT_TRUE(shows("选择发布的圈子"));
    shot("pick-circle");

    tap("湖滨病友圈");
    EXPECT_TRUE(shows("加入\"湖滨病友圈\"圈,并发布帖子"));
    tap("取消");
    EXPECT_EQ(sandbox.count(Join), 0);
    tap("湖滨病友圈");
    tap("确定");
    settle();
    EXPECT_EQ(picked, QStringList{"201湖滨病友圈"});
    EXPECT_TRUE(routes::isOnTop<routes::NewPost>());
    EXPECT_TRUE(canTap("湖滨病友圈"));
}

TEST_F(AllCircles, PickingWithNoPostingPageBelowLeavesTheStack)
{
    logIn();
    open(routes::AllCircles{});
    tap("母婴亲子");
    tap("加入孕妈交流");
    settle();
    open(routes::PickCircle{.isBackTwo = false});
    const int pages = depth();
    tap("孕妈交流");
    settle();
    EXPECT_EQ(picked, QStringList{"204孕妈交流"});
    EXPECT_EQ(depth(), pages);
}

} // namespace
