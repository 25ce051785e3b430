#include "platform/controls/Alert.h"
#include "platform/controls/PickerSheet.h"
#include "platform/pages/NavigationStack.h"
#include "support/ScreenTest.h"

using testing::ElementsAre;

namespace {

class LoggingPage : public Page {
public:
    LoggingPage(const QString& name, QStringList& log) : log(log)
    {
        setAccessibleName(name);
        setBackgroundColor(Qt::white);
    }

    Action onLoad;

protected:
    void viewDidLoad() override
    {
        note("load");
        onLoad();
    }
    void viewWillAppear() override { note("will appear"); }
    void viewDidAppear() override { note("did appear"); }
    void viewWillDisappear() override { note("will disappear"); }
    void viewDidDisappear() override { note("did disappear"); }
    void didLeaveStack() override { note("left"); }

private:
    void note(const QString& event) { log << accessibleName() + ' ' + event; }

    QStringList& log;
};

class Pages : public ScreenTest {
protected:
    void didLaunch() override
    {
        stack = new NavigationStack(page("A"));
        window().setRootPage(stack);
        log.clear();
    }

    LoggingPage* page(const QString& name) { return new LoggingPage(name, log); }

    QStringList takeLog()
    {
        settle();
        return std::exchange(log, {});
    }

    QStringList log;
    NavigationStack* stack = nullptr;
};

TEST_F(Pages, LifeCycleOrderOfPushAndPop)
{
    const QPointer<Page> b = page("B");
    stack->push(b);
    EXPECT_THAT(takeLog(), ElementsAre("B load", "A will disappear", "B will appear", "A did disappear",
                                       "B did appear"));

    back();
    EXPECT_THAT(takeLog(), ElementsAre("B will disappear", "A will appear", "B did disappear", "A did appear",
                                       "B left"));
    EXPECT_FALSE(b);

    back();
    EXPECT_THAT(takeLog(), ElementsAre());
}

TEST_F(Pages, ClosingTwiceClosesOnePage)
{
    Page* c = page("C");
    stack->push(page("B"));
    stack->push(c);
    c->close();
    c->close();
    settle();
    EXPECT_THAT(texts(), ElementsAre("B"));
}

TEST_F(Pages, APageMayChangeTheStackWhileItLoads)
{
    LoggingPage* b = page("B");
    b->onLoad = {b, [&] { stack->setPages({stack->pages().first(), page("C")}); }};
    stack->push(b);

    EXPECT_THAT(takeLog(), ElementsAre("B load", "C load", "A will disappear", "C will appear",
                                       "A did disappear", "C did appear", "B left"));
    EXPECT_THAT(texts(), ElementsAre("C"));
}

TEST_F(Pages, AnEdgeDragGoesBackOnlyWhenItGoesFarEnough)
{
    stack->push(page("B"));
    takeLog();

    drag({5, 300}, {100, 300});
    drag({60, 300}, {370, 300});
    EXPECT_THAT(takeLog(), ElementsAre());
    EXPECT_THAT(texts(), ElementsAre("B"));

    drag({5, 300}, {300, 300});
    EXPECT_THAT(texts(), ElementsAre("A"));
    EXPECT_TRUE(log.contains("B left"));
}

TEST_F(Pages, EmbeddedPagesFollowAPresentedPage)
{
    stack->topPage()->embed(page("child"), {0, 0, 100, 100});
    takeLog();

    window().present(new NavigationStack(page("modal")));
    EXPECT_THAT(takeLog(), testing::IsSupersetOf({"child did disappear", "modal did appear"}));

    back();
    EXPECT_THAT(takeLog(), testing::IsSupersetOf({"child did appear", "modal left"}));
}

TEST_F(Pages, APopupGoesUnansweredWithItsPageAndOneRaisedOverAllStays)
{
    int choices = 0;
    const QPointer<Popup> picker =
        PickerSheet::pickRow("频次", {"每天一次", "每天两次"}, 0, {&owner, [&](int) { ++choices; }});
    const QPointer<Alert> reminder = showAlert("用药提醒", "该吃药了");
    reminder->outlivePage();
    settle();

    stack->push(page("B"));
    settle();
    EXPECT_FALSE(picker);
    EXPECT_EQ(choices, 0);
    ASSERT_TRUE(reminder);
    EXPECT_TRUE(shows("该吃药了"));
    reminder->dismiss(false);

    const QPointer<Alert> onB = showAlert("提示", "B的提示");
    stack->pop();
    settle();
    EXPECT_FALSE(onB);

    const QPointer<Alert> onA = showAlert("提示", "A的提示");
    window().present(page("modal"));
    settle();
    EXPECT_FALSE(onA);
    EXPECT_THAT(texts(), ElementsAre("modal"));
}

TEST_F(Pages, OnlyAControlWithinReachCanBeTapped)
{
    int taps = 0;
    auto* control = stack->topPage()->add<View>({20, 100, 100, 40});
    control->setAccessibleName("control");
    control->setOnTap({&owner, [&] { ++taps; }});
    tap("control");
    drag({30, 120}, {30, 300});
    EXPECT_EQ(taps, 1);

    control->setEnabled(false);
    EXPECT_FALSE(canTap("control"));
    control->setEnabled(true);
    control->hide();
    EXPECT_FALSE(canTap("control"));
    control->show();
    window().overlays()->add<View>(Screen::Bounds)->setOnTap({&owner, [] {}});
    EXPECT_FALSE(canTap("control"));
}

} // namespace
