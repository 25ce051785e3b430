#include "Common/shell/Tabs.h"
#include "WebTest.h"
#include "routes/AccountRoutes.h"
#include "routes/BookingRoutes.h"
#include "routes/CirclesRoutes.h"
#include "routes/InfoRoutes.h"
#include "routes/MallRoutes.h"
#include "routes/PlansRoutes.h"
#include "routes/PointsRoutes.h"
#include "routes/PostsRoutes.h"
#include "routes/QaRoutes.h"
#include "routes/RecordsRoutes.h"
#include "routes/ToolsRoutes.h"

namespace {

class NativeJumps : public WebTest {
protected:
    /// Makes the jump with a blank page standing in for the route's, and returns what it was opened with.
    template <class Route>
    Route jump(const QString& number)
    {
        const auto received = std::make_shared<Route>();
        routes::add<Route>([received](const Route& route) {
            *received = route;
            return new Page;
        });
        callOnTap("nativeHandler",
                  "{native_id: " + number
                      + ", id: '5', keyword: '睡眠', paramter_name: {id: 6, station_id: 1001}}");
        EXPECT_TRUE(opened<Route>()) << number.toStdString();
        routes::mainNav()->popTo(container, false);
        return *received;
    }
};

TEST_F(NativeJumps, EachNumberOpensItsScreenWithItsArguments)
{
    logIn();
    openHtml("正文");
    EXPECT_EQ(jump<routes::BookingDepartments>("'1'").station_id, "1001");
    jump<routes::SymptomEncyclopedia>("3");
    jump<routes::Heroes>("4");
    EXPECT_EQ(jump<routes::Questions>("6").clickFrom, "0");
    jump<routes::Shop>("7");
    jump<routes::HealthCampaigns>("8");
    EXPECT_EQ(jump<routes::HealthNews>("9").selectedKeyword, "睡眠");
    EXPECT_EQ(jump<routes::PlanStart>("10").planID, "5");
    EXPECT_EQ(jump<routes::Post>("11").contentId, 6);
    EXPECT_EQ(jump<routes::Circle>("12").typeId, 6);
    EXPECT_EQ(jump<routes::Topic>("13").talkingId, 6);
    EXPECT_TRUE(jump<routes::NewPost>("14").picksCircleFirst);
    EXPECT_EQ(jump<routes::ExaminationDetail>("15").projectID, 5);
    jump<routes::Examinations>("16");
    jump<routes::FetalMovement>("17");
    jump<routes::Bmi>("18");

    for (const QString unknown : {"20", "'01'", "null"})
        EXPECT_EQ(call("nativeHandler", "{native_id: " + unknown + "}")["token"], "");
    EXPECT_EQ(depth(), 1);
    callOnTap("nativeHandler", "{native_id: 2}");
    EXPECT_NE(window().frontPage(), window().rootPage());
}

TEST_F(NativeJumps, TheTabJumpsCloseThePage)
{
    struct Tabs : shell::Provides<shell::Tabs> {
        void select(Tab tab) override { selected << tab; }
        QList<Tab> selected;
    } tabs;
    for (const QString number : {"5", "19"}) {
        openHtml("正文");
        callOnTap("nativeHandler", "{native_id: " + number + "}");
        EXPECT_EQ(depth(), 0);
    }
    EXPECT_EQ(tabs.selected, QList({Tab::Messages, Tab::Welfare}));
}

TEST_F(NativeJumps, AVisitorIsAnsweredAtOnceAndReachesTheCounterAfterTheLogin)
{
    routes::add<routes::FetalMovement, Page>();
    openHtml("正文");
    EXPECT_TRUE(callOnTap("nativeHandler", "{native_id: 17}").isObject());
    logInToNewAccount();
    EXPECT_TRUE(opened<routes::FetalMovement>());
}

TEST_F(NativeJumps, APageOpensAtMostOneScreenForEachTap)
{
    routes::add<routes::Bmi, Page>();
    sandbox.answerRaw("flood.html",
                      "<a style='display:block;height:300px' onclick='for (let i = 0; i < 300; i++) "
                      "QuorinBridge.call(\"nativeHandler\", {native_id: 18})'>打开</a>",
                      "text/html; charset=utf-8");
    openPage({.url = sandbox.otherAddress() + "/flood.html"});
    call("nativeHandler", "{native_id: 18}");
    EXPECT_EQ(depth(), 1);
    tap("打开");
    advance(1s);
    EXPECT_TRUE(opened<routes::Bmi>());
    EXPECT_EQ(depth(), 2);

    // The tap has been taken, and the next one opens one screen again.
    routes::mainNav()->popTo(container, false);
    call("nativeHandler", "{native_id: 18}");
    EXPECT_EQ(depth(), 1);
    tap("打开");
    advance(1s);
    EXPECT_EQ(depth(), 2);
}

} // namespace
