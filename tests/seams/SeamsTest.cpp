#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Reminders.h"
#include "Common/shell/Services.h"
#include "Common/shell/Tabs.h"
#include "ads/AdEntry.h"
#include "models/PushType.h"
#include "models/UQServiceModel.h"
#include "routes/LiveRoutes.h"
#include "routes/MineRoutes.h"
#include "routes/VideoRoutes.h"
#include "routes/WebRoutes.h"
#include "services/HealthTasks.h"
#include "services/StartUpRefreshes.h"
#include "support/app/AppTest.h"
#include "ui/page/NotAvailablePage.h"
#include "web/WebTest.h"

#include <cxxabi.h>

// Every table that turns a code into a page (push types, local notifications, advertisements, the home
// entries, the web page's native jumps, the health tasks, my center's rows) walked entry by entry as a user
// meets it. Each entry opens a built page, a tab or nothing as its table says; only video and live TV,
// which this application does not carry yet, may still open the page that says "暂未开放".

namespace {

std::string nameOf(std::type_index type)
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}

bool mayStandIn(std::type_index route)
{
    return route == typeid(routes::LiveTv) || route == typeid(routes::Video)
           || route == typeid(routes::VideoChannel) || route == typeid(routes::VideoCategory);
}

/// What an entry left the user with.
struct Outcome {
    enum Kind { Nothing, TabShown, PageShown } kind = Nothing;
    Tab tab = Tab::Home;
    std::type_index page = typeid(void);

    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* stream)
    {
        switch (outcome.kind) {
        case Nothing:
            *stream << "nothing";
            break;
        case TabShown:
            *stream << "tab " << int(outcome.tab);
            break;
        case PageShown:
            *stream << nameOf(outcome.page);
            break;
        }
    }
};

/// Fails on a page that says "暂未开放" where a built page belongs, anywhere in the window.
testing::AssertionResult noStandIn(const Window& window)
{
    // The pages have no meta-object of their own to find them by.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* page = dynamic_cast<const NotAvailablePage*>(widget);
        if (page && !mayStandIn(page->route))
            return testing::AssertionFailure() << nameOf(page->route) << " shows \"暂未开放\"";
    }
    return testing::AssertionSuccess();
}

const Outcome nothing{};
Outcome tab(Tab tab)
{
    return {Outcome::TabShown, tab};
}
/// Any page that is built, or one of those that may stand in.
const Outcome aPage{Outcome::PageShown};

class Seams : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        logIn();
        home = routes::mainNav()->topPage();
    }

    /// Back on the home tab with nothing above it, logged in.
    void reset()
    {
        for (QWidget* overlay : window().overlays()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete overlay;
        while (window().frontPage() != window().rootPage()) {
            Page* front = window().frontPage();
            front->close(false);
            settle();
            if (window().frontPage() == front) {
                ADD_FAILURE() << nameOf(front->route) << " does not close";
                break;
            }
        }
        routes::mainNav()->popToRoot(false);
        shell::tabs().select(Tab::Home);
        settle();
        if (!ZVUser_Info::hasLogin())
            logIn();
    }

    Outcome outcome()
    {
        if (window().frontPage() != window().rootPage())
            return {Outcome::PageShown, Tab::Home, window().frontPage()->route};
        if (depth() > 0)
            return {Outcome::PageShown, Tab::Home, routes::mainNav()->topPage()->route};
        if (shell::tabs().currentTab() != Tab::Home)
            return tab(shell::tabs().currentTab());
        return nothing;
    }

    /// Checks what the entry just made left, then goes home for the next.
    void expect(const Outcome& expected, const std::string& entry)
    {
        SCOPED_TRACE(entry);
        const Outcome got = outcome();
        if (expected == aPage)
            EXPECT_EQ(got.kind, Outcome::PageShown) << testing::PrintToString(got);
        else
            EXPECT_EQ(got, expected);
        EXPECT_TRUE(noStandIn(window()));
        reset();
    }

    Page* home = nullptr;
};

TEST_F(Seams, EveryPushTypeOpensItsPage)
{
    // Fields enough for every type to find what it names.
    const QString page = sandbox.address() + "/pages/push";
    const QJsonObject fields{{"url", page},          {"page", page},      {"wap_url", page},
                             {"title", "消息"},      {"content", "详情"}, {"webtitle", "消息"},
                             {"yuyue_id", "1"},      {"status", "1"},     {"doc_code", "D1"},
                             {"doc_name", "王医生"}, {"tieZiId", "5001"}, {"topicId", 301}};
    // A product other than a video, and the old topics, open nothing any more.
    const std::map<int, Outcome> others{
        {int(PushType::Silent), nothing},
        {int(PushType::LoggedInElsewhere), nothing},
        {int(PushType::Product), nothing},
        {int(PushType::Topic), nothing},
        {int(PushType::CirclesTab), tab(Tab::Circles)},
        {int(PushType::NetworkHint), nothing},
        {int(PushType::WelfareTab), tab(Tab::Welfare)},
    };
    sandbox.answer("user_hospital/gateway_source.json", sandbox::ok(PublicConfig::TvGatewayLive));
    PublicConfig::getPPTIsPlayState();
    settle();
    for (int type = 0; type <= int(PushType::PointsMall) + 2; ++type) {
        QJsonObject payload = fields;
        payload["type"] = QString::number(type);
        send({{"event", "push"}, {"payload", payload}, {"opened", true}});
        advance(1600ms);
        settle();
        while (canTap("确定")) {
            tap("确定");
            advance(1s);
        }
        expect(others.contains(type) ? others.at(type) : aPage, "push type " + std::to_string(type));
    }
    QJsonObject video = fields;
    video["type"] = QString::number(int(PushType::Product));
    video["productType"] = "01";
    video["productId"] = 9;
    send({{"event", "push"}, {"payload", video}, {"opened", true}});
    advance(1600ms);
    expect(Outcome{Outcome::PageShown, Tab::Home, typeid(routes::Video)}, "video product");
}

TEST_F(Seams, EveryLocalNotificationOpensItsPage)
{
    using namespace ReminderType;
    for (const char* type : {Examine, RecoveredPlan, Medication, FetalMovement, MyCard, Feedback, Shop}) {
        shell::reminders().handleLocalNotificationWithUserInfo({{"type", type}, {"projectId", 8}});
        advance(1s);
        expect(aPage, type);
    }
    shell::reminders().handleLocalNotificationWithUserInfo({{"type", "unknown"}});
    advance(1s);
    expect(nothing, "unknown");
}

TEST_F(Seams, EveryAdvertisementTypeOpensItsPage)
{
    // The single-digit codes of an entry's type, and for a community entry those of its second type.
    const QString page = sandbox.address() + "/pages/ad";
    for (int type = 0; type <= 10; ++type) {
        for (const bool withId : {false, true}) {
            const QString code = QString::number(type);
            const QString id = !withId ? "" : type == 3 ? "8122" : "5";
            AdEntry({.type = code, .url_native_id = id, .url = type == 1 ? "https://ads.example/a" : page})
                .jumpVC();
            advance(1s);
            // Outside opens the browser, a community entry needs its second type, and ten is no code.
            expect(type == 1 || type == 10 || type == 6 ? nothing : aPage,
                   "advertisement type " + code.toStdString() + (withId ? " with an id" : ""));
        }
    }
    for (int type2 = 0; type2 <= 7; ++type2) {
        const QString id = type2 == 4 ? "5001" : "5";
        AdEntry({.type = "6", .type_2 = QString::number(type2), .url_native_id = id}).jumpVC();
        advance(1s);
        expect(type2 == 1                 ? tab(Tab::Circles)
               : type2 == 0 || type2 == 7 ? nothing
                                          : aPage,
               "community type " + std::to_string(type2));
    }
}

TEST_F(Seams, EveryHomeEntryOpensItsPage)
{
    // The codes that name a page; every other opens nothing.
    std::set<QString> pages{"", "0", "1", "2", "35"};
    for (const int code :
         {38, 39, 40, 41, 42, 43, 44, 45, 47, 48, 49, 50, 51, 52, 55, 57, 58, 63, 64, 65, 66, 67, 68, 69, 70})
        pages.insert(QString::number(code));
    QStringList codes{"", "01"};
    for (int code = 0; code < 100; ++code)
        codes << QString::number(code);
    for (const QString& code : codes) {
        UQServiceModel entry = UQServiceModel::from(QJsonObject{{"native_id", code},
                                                                {"title", "入口"},
                                                                {"h5_url", sandbox.address() + "/pages/tool"},
                                                                {"station_id", "1001"},
                                                                {"click_id", "12"}});
        entry.level = "2"; // enough for the scan of a computer's network
        shell::services().btnClick(entry);
        advance(1s);
        expect(pages.contains(code) ? aPage : nothing, "home entry " + code.toStdString());
    }
}

TEST_F(Seams, EveryHealthTaskLeadsToWhereItIsDone)
{
    // Registering is done already, and the other numbers name no task.
    const std::map<int, Outcome> others{{0, nothing},           {1, nothing},        {8, tab(Tab::Circles)},
                                        {9, tab(Tab::Circles)}, {5, tab(Tab::News)}, {10, nothing},
                                        {11, nothing},          {19, nothing},       {20, nothing}};
    for (int type = 0; type <= 20; ++type) {
        PublicConfig::jumpTaskById(type, "2");
        advance(1s);
        const bool news = type >= 12 && type <= 18;
        expect(others.contains(type) ? others.at(type)
               : news                ? tab(Tab::News)
                                     : aPage,
               "task " + std::to_string(type));
    }
}

/// The web page's jumps, from a page in the container, without the tabs around it.
class NativeJumpSeams : public WebTest {};

TEST_F(NativeJumpSeams, EveryNativeJumpOfAWebPageOpensItsScreen)
{
    for (int number = 0; number <= 21; ++number) {
        // A jump to a tab closes the page.
        if (!container)
            openHtml("<html><body>页面</body></html>");
        // A post that the sandbox has; the other screens open for any number.
        const int id = number == 11 ? 5001 : 6;
        callOnTap(
            "nativeHandler",
            QString("{native_id: %1, id: '5', keyword: '睡眠', paramter_name: {id: %2, station_id: 1001}}")
                .arg(number)
                .arg(id));
        advance(1s);
        SCOPED_TRACE(number);
        if (number == 19) {
            EXPECT_FALSE(container) << "the welfare tab is behind the page";
        } else {
            // The other numbers name no screen.
            const bool opensNothing = number == 0 || number > 19;
            const bool opened =
                window().frontPage() != window().rootPage() || routes::mainNav()->topPage() != container;
            EXPECT_NE(opened, opensNothing);
        }
        EXPECT_TRUE(noStandIn(window()));
        while (window().frontPage() != window().rootPage()) {
            window().frontPage()->close(false);
            settle();
        }
        if (container)
            routes::mainNav()->popTo(container, false);
        settle();
    }
}

TEST_F(Seams, EveryRowOfMyCenterOpensItsPage)
{
    for (const char* row : {"我的收藏", "我的预约", "我的服务", "积分商城", "积分记录", "我的订单",
                            "建议反馈", "头像", "积分", "卡券", "健康点", "设置"}) {
        open(routes::MyCenter{});
        tap(row);
        advance(1s);
        EXPECT_NE(routes::mainNav()->topPage()->route, std::type_index(typeid(routes::MyCenter))) << row;
        expect(aPage, row);
    }
}

} // namespace
