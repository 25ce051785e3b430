#include "Common/Notifications.h"
#include "platform/clients/Analytics.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/driver/ScreenReader.h"
#include "routes/MallRoutes.h"
#include "routes/PointsRoutes.h"
#include "support/app/PageTest.h"
#include "tools/tasks/UQHealthTaskView.h"

namespace {

const QString SignIn = "health_center/sign.json";

template <class T>
QList<const T*> all(const QWidget& within)
{
    QList<const T*> found;
    for (const QWidget* view : within.findChildren<QWidget*>())
        if (const auto* match = dynamic_cast<const T*>(view); match && view->isVisible())
            found << match;
    return found;
}

/// What one task row shows: its texts, its icon's address and the picture of its mark.
struct TaskRow {
    QStringList texts;
    QString icon;
    QString mark;
};

TaskRow taskRow(const QString& name)
{
    TaskRow shown;
    const QWidget* label = ScreenReader::find(name).value(0).widget;
    const auto* row = label ? dynamic_cast<const UQHealthTaskView*>(label->parentWidget()) : nullptr;
    if (!row)
        return shown;
    for (const Label* text : all<Label>(*row))
        shown.texts << text->text();
    for (const ImageView* picture : all<ImageView>(*row)) {
        if (!picture->url().isEmpty())
            shown.icon = picture->url();
        else
            shown.mark = picture->picture().name();
    }
    return shown;
}

using PrivilegeCentre = PageTest;

TEST_F(PrivilegeCentre, ItSignsInOnceADayAndShowsLevelMedalsAndTasks)
{
    logIn();
    QObject listener;
    int signedPosts = 0;
    Notifications::UserSignedChange.observe({&listener, [&] { ++signedPosts; }});

    open(routes::HealthTasks{});
    EXPECT_TRUE(shows("签到成功"));
    EXPECT_EQ(sandbox.count(SignIn), 1);
    EXPECT_EQ(signedPosts, 1);
    EXPECT_TRUE(shows("Lv.1"));
    EXPECT_TRUE(showsNow("经验值 62/100"));
    const auto bars = all<UQHealthProgressView>(window());
    ASSERT_EQ(bars.size(), 1);
    EXPECT_DOUBLE_EQ(bars[0]->progress(), 0.62);
    EXPECT_TRUE(showsNow("初来乍到"));
    EXPECT_TRUE(showsNow("积分商城"));
    EXPECT_TRUE(showsNow("新手任务"));
    shot("privilege-centre");

    // The finished registration, first in the reply, comes after the tasks still to do.
    EXPECT_FALSE(showsNow("注册账号"));
    scrollTo("注册账号");
    EXPECT_LT(rectOf("上传头像").top(), rectOf("注册账号").top());
    const TaskRow toDo = taskRow("上传头像");
    EXPECT_EQ(toDo.texts, (QStringList{"上传头像", " +20积分   +10经验值  "}));
    EXPECT_TRUE(toDo.icon.endsWith("/pictures/icon/account_circle?color=339EE2")) << toDo.icon;
    EXPECT_EQ(toDo.mark, "icon_to_complete");
    const TaskRow done = taskRow("注册账号");
    EXPECT_EQ(done.texts, (QStringList{"注册账号", " +500积分   +60经验值  "}));
    EXPECT_EQ(done.mark, "icon_has_been_completed");
    shot("privilege-centre-tasks");

    back();
    open(routes::HealthTasks{});
    advance(3s);
    EXPECT_EQ(sandbox.count(SignIn), 1);
    EXPECT_EQ(signedPosts, 1);

    // The sign-in was today's daily task, so it is done and waits below the others.
    tap("每日任务");
    scrollTo("每日签到");
    EXPECT_LT(rectOf("阅读健康资讯").top(), rectOf("每日签到").top());
}

TEST_F(PrivilegeCentre, ItsEntriesLeadToTheirPages)
{
    logIn();
    open(routes::HealthTasks{});
    advance(3s);
    tap("初来乍到");
    EXPECT_TRUE(opened<routes::Medal>());
    EXPECT_TRUE(shows("已拥有"));
    back();
    // The medals beyond the fifth are a drag away.
    EXPECT_FALSE(canTap("健步如飞"));
    const QPoint strip = rectOf("热心肠").center();
    drag(strip, strip - QPoint(250, 0));
    settle();
    tap("健步如飞");
    EXPECT_TRUE(opened<routes::Medal>());
    EXPECT_TRUE(shows("单日步数达到20000步"));
    back();
    tap("等级权益");
    EXPECT_TRUE(opened<routes::LevelRights>());
    back();
    tap("我的权益 >");
    EXPECT_TRUE(opened<routes::LevelRights>());
    back();
    tap("积分商城");
    EXPECT_TRUE(opened<routes::Shop>());
}

TEST_F(PrivilegeCentre, ItsToolsStandTwoToALineWithWhatEachIsFor)
{
    open(routes::HealthTasks{});
    EXPECT_TRUE(showsNow("积分换好礼"));
    const QRect first = rectOf("积分商城");
    const QRect second = rectOf("卡券兑换");
    EXPECT_EQ(second.top(), first.top());
    EXPECT_GE(second.left(), Screen::Width / 2);
    EXPECT_LT(rectOf("积分换好礼").top(), rectOf("天天早起").top()) << "the third begins the next line";
    EXPECT_LT(rectOf("天天早起").left(), Screen::Width / 2);

    // The fifth is in the grid's third line, a drag within the grid away.
    EXPECT_FALSE(canTap("健康商城"));
    const int titleTop = rectOf("成就勋章").top();
    const QPoint tool = rectOf("卡券兑换").center();
    drag(tool, tool - QPoint(0, 120));
    settle();
    EXPECT_EQ(rectOf("成就勋章").top(), titleTop) << "the page itself stays";
    EXPECT_TRUE(canTap("健康商城"));
    shot("privilege-centre-tools");
}

TEST_F(PrivilegeCentre, AToolWithAnEventReportsItAndAnEmptyToolRowTakesNoRoom)
{
    sandbox.answer("duibaBanner.json",
                   sandbox::ok(QJsonArray{QJsonObject{{"name", 12}, {"desc", "名字是数字"}, {"type", 2}},
                                          QJsonObject{{"name", "每日抽奖"},
                                                      {"desc", "天天有好礼"},
                                                      {"type", 0},
                                                      {"h5_url", sandbox.address() + "/pages/draw"},
                                                      {"umengEventName", "PrivilegeCenter_Draw_click"},
                                                      {"umengEventDes", "特权中心_抽奖点击"}}}));
    open(routes::HealthTasks{});
    EXPECT_TRUE(showsNow("名字是数字"));
    EXPECT_FALSE(showsNow("12")) << "a name that is no text shows as none";
    tap("天天有好礼");
    EXPECT_EQ(Analytics::eventCount("PrivilegeCenter_Draw_click"), 1);
    EXPECT_EQ(depth(), 2);
    back();
    tap("名字是数字");
    EXPECT_TRUE(opened<routes::Shop>());
    back();

    sandbox.answer("duibaBanner.json", sandbox::ok(QJsonArray()));
    open(routes::HealthTasks{});
    EXPECT_TRUE(shows("成就勋章"));
    EXPECT_LT(rectOf("成就勋章").top(), 64 + 150 + 20);
}

TEST_F(PrivilegeCentre, AFailedTaskListOffersARetry)
{
    logIn();
    sandbox.fail("health_task.json", 503);
    open(routes::HealthTasks{});
    scrollTo("刷新重试");
    sandbox.restore();
    tap("刷新重试");
    EXPECT_TRUE(shows("新手任务"));
}

} // namespace
