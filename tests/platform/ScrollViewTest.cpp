#include "platform/scroll/ScrollView.h"
#include "platform/controls/Button.h"
#include "support/ScreenTest.h"

namespace {

class Scrolling : public ScreenTest {
protected:
    ScrollView* addScrollView(QSizeF content)
    {
        window().setRootPage(new Page);
        auto* view = window().rootPage()->add<ScrollView>(Screen::Bounds);
        view->setContentSize(content);
        return view;
    }
};

TEST_F(Scrolling, ContentFollowsTheFingerAndGlidesOnAfterAFling)
{
    auto* view = addScrollView({375, 9000});
    auto* button = view->add<Button>({0, 500, 375, 44}, "按钮");
    int taps = 0;
    button->setOnTap({&owner, [&] { ++taps; }});

    drag({100, 520}, {140, 320});
    EXPECT_EQ(view->contentOffset(), QPointF(0, 200));
    EXPECT_EQ(button->frameInWindow().top(), 300);
    EXPECT_EQ(taps, 0);
    tap("按钮");
    EXPECT_EQ(taps, 1);

    fling({100, 500}, {100, 300});
    EXPECT_GT(view->contentOffset().y(), 500);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(Scrolling, GivesBeyondItsEndsAndSpringsBackToItsInsets)
{
    auto* view = addScrollView({375, 800});
    view->setContentInset({.top = 40, .bottom = 10});
    qreal highest = 0;
    qreal lowest = 0;
    view->didScroll.connect({&owner, [&] {
                                 highest = std::min(highest, view->contentOffset().y());
                                 lowest = std::max(lowest, view->contentOffset().y());
                             }});

    drag({100, 100}, {100, 400});
    EXPECT_THAT(highest, testing::AllOf(testing::Lt(-100), testing::Gt(-340)));
    EXPECT_EQ(view->contentOffset().y(), -40);

    fling({100, 500}, {100, 340});
    EXPECT_GT(lowest, 143);
    EXPECT_EQ(view->contentOffset().y(), 143);

    view->setContentHeight(100);
    EXPECT_EQ(view->contentOffset().y(), -40);
}

TEST_F(Scrolling, PagesOneAtATimeAndLeavesTheOtherAxisToItsParent)
{
    auto* outer = addScrollView({375, 2000});
    auto* pages = outer->add<ScrollView>({0, 0, 375, 600});
    pages->setContentWidth(3 * 375);
    pages->setPaging(true);
    QList<int> rests;
    pages->didComeToRest.connect({&owner, [&] { rests << pages->currentPage(); }});

    drag({300, 300}, {200, 300});
    drag({300, 300}, {60, 300});
    fling({300, 300}, {200, 300});
    fling({300, 300}, {100, 300});
    fling({60, 300}, {360, 300});
    EXPECT_EQ(rests, QList<int>({0, 1, 2, 2, 1}));

    drag({200, 300}, {200, 200});
    EXPECT_EQ(pages->contentOffset(), QPointF(375, 0));
    EXPECT_EQ(outer->contentOffset(), QPointF(0, 100));

    driver.wheel({200, 200}, -2);
    settle();
    EXPECT_EQ(pages->contentOffset(), QPointF(375, 0));
    EXPECT_EQ(outer->contentOffset(), QPointF(0, 280));
}

} // namespace
