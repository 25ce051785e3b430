#include "Common/shell/MyCenter.h"
#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "platform/pictures/ImageLoader.h"
#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "routes/CardsRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/PointsRoutes.h"
#include "support/app/PageTest.h"

#include <QDirIterator>

namespace {

class MyCenter : public PageTest {
protected:
    bool profileHolds(const QString& text)
    {
        for (QDirIterator files(profileFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                return true;
        }
        return false;
    }

    void confirmLogout()
    {
        tap("退出登录");
        tap("退出");
    }
};

TEST_F(MyCenter, ShowsTheUsersFiguresAndAVisitorNone)
{
    open(routes::MyCenter{});
    EXPECT_TRUE(shows("登录/注册"));
    EXPECT_FALSE(showsNow("0分"));
    EXPECT_EQ(sandbox.count("user_get_score.html"), 0);
    shot("center-visitor");

    sandbox.answer("get_my_goods_count", sandbox::ok("3"));
    sandbox.answer("user_get_score.html", sandbox::ok(1280));
    sandbox.answer("findCountUndoneTask.json", sandbox::ok(QJsonObject{{"h_score", "86"}}));
    shell::myCenter().doLoginSueccs(sandbox.addAccount());
    for (const char* text : {"健康用户8000", "1280分", "3张", "86点"})
        EXPECT_TRUE(shows(text));
    shot("center");
}

TEST_F(MyCenter, FiguresThatHaveNotComeShowAPlaceholderAndNoZero)
{
    logIn();
    sandbox.fail(sandbox::Sandbox::everyPath);
    open(routes::MyCenter{});
    EXPECT_EQ(texts().count("--"), 3) << texts().join(" | ");
    EXPECT_FALSE(showsNow("0分"));
    shot("center-server-down");
    back();

    sandbox.restore();
    open(routes::MyCenter{});
    EXPECT_TRUE(waitUntil([&] { return !texts().contains("--"); }));
}

TEST_F(MyCenter, ARefusedFigureIsExplainedAndAnExpiredLoginEnds)
{
    logIn();
    sandbox.answer("user_get_score.html", sandbox::refuse("积分系统维护中"));
    open(routes::MyCenter{});
    EXPECT_TRUE(shows("积分系统维护中"));
    back();

    sandbox.fail("user_get_score.html", 401);
    open(routes::MyCenter{});
    EXPECT_FALSE(ZVUser_Info::hasLogin());
}

TEST_F(MyCenter, EachEntryOpensItsPageAndThePrivateOnesNeedALogin)
{
    const struct {
        const char* entry;
        std::type_index page;
        bool isPrivate;
    } entries[] = {
        {"我的收藏", typeid(routes::Favourites), false},   {"我的预约", typeid(routes::MyBookings), true},
        {"我的服务", typeid(routes::MyServices), false},   {"积分商城", typeid(routes::PointsMallWeb), false},
        {"积分记录", typeid(routes::PointsRecords), true}, {"我的订单", typeid(routes::MyOrders), true},
        {"建议反馈", typeid(routes::Feedback), false},     {"头像", typeid(routes::MyInfo), true},
        {"积分", typeid(routes::PointsMallWeb), false},    {"卡券", typeid(routes::SpeedCards), true},
        {"健康点", typeid(routes::HealthTasks), true},     {"设置", typeid(routes::Settings), false},
    };
    open(routes::MyCenter{});
    for (const bool isLoggedIn : {false, true}) {
        if (isLoggedIn)
            logIn();
        for (const auto& each : entries) {
            tap(each.entry);
            advance(1s);
            const bool gated = each.isPrivate && !isLoggedIn;
            EXPECT_TRUE(gated ? opened<routes::PromptLogin>() : opened(each.page)) << each.entry;
            routes::popTo<routes::MyCenter>();
            settle();
        }
    }
}

TEST_F(MyCenter, AfterLoggingOutNoTokenIsSentOrKept)
{
    logIn();
    const QString token = ZVUser_Info::getUserInfo().my_token;
    ASSERT_TRUE(profileHolds(token));
    QStringList events;
    Notifications::LoginStatusChange.observe({&owner, [&] { events << "status"; }});
    Notifications::LoginOut.observe({&owner, [&] { events << "out"; }});
    shell::myCenter().setLogin_type(LoginType::LoggedIn);
    open(routes::MyCenter{});
    tap("设置");
    shot("settings");

    sandbox.answer("logout.html", sandbox::refuse("no"));
    confirmLogout();
    EXPECT_TRUE(shows("服务器异常"));
    EXPECT_TRUE(ZVUser_Info::hasLogin());

    sandbox.restore();
    confirmLogout();
    EXPECT_TRUE(shows("登录/注册"));
    EXPECT_EQ(events, QStringList({"status", "out"}));
    EXPECT_EQ(shell::myCenter().login_type(), LoginType::LoggedOut);
    EXPECT_FALSE(profileHolds(token));

    tap("设置");
    EXPECT_FALSE(showsNow("退出登录"));
    tap("修改密码");
    tap("发送验证码");
    EXPECT_EQ(sandbox.last("getcode.html").header("token"), "");
}

TEST_F(MyCenter, TheCacheIsClearedOnlyWhenConfirmed)
{
    logIn();
    const QString avatar = ZVUser_Info::getUserInfo().my_img_url;
    open(routes::MyCenter{});
    tap("设置");
    tap("清理缓存");
    tap("取消");
    EXPECT_FALSE(shared<ImageLoader>().cached(avatar).isNull());
    tap("清理缓存");
    tap("清除");
    EXPECT_TRUE(shows("清除成功"));
    EXPECT_TRUE(shared<ImageLoader>().cached(avatar).isNull());
}

} // namespace
