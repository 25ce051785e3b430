#include "Common/Notifications.h"
#include "Common/shell/Network.h"
#include "ControlTest.h"
#include "platform/device/LifeCycle.h"
#include "ui/effects/Emitter.h"
#include "ui/effects/Explosion.h"
#include "ui/effects/WXInteractiveTransition.h"
#include "ui/effects/ZVNoticeNewView.h"
#include "ui/effects/ZVNoticeView.h"

using testing::ElementsAre;

namespace {

using Effects = ControlTest;

TEST(ExplosionSquares, CoverTheViewWithAShortLastRow)
{
    const QList<QRectF> squares = explosionSquares({320, 568}, 10);
    ASSERT_EQ(squares.size(), 180);
    EXPECT_EQ(squares.last(), QRectF(288, 544, 32, 24));
    EXPECT_EQ(explosionSquares({100, 100}, 4).size(), 16);
    EXPECT_TRUE(explosionSquares({100, 100}, 0).isEmpty());
}

TEST_F(Effects, OneExplosionRunsAtATime)
{
    auto* card = page->add<View>({100, 200, 100, 100});
    startExplodeAnimationBySquareColumn(card, 4, 1s, {note("will"), note("did"), note("stop")});
    startExplodeAnimationBySquareColumn(card, 4, 1s, {.didStop = note("ignored")});
    settle();
    startExplodeAnimationBySquareColumn(card, 4, 1s, {.didStop = note("again")});
    settle();
    EXPECT_THAT(events, ElementsAre("will", "did", "stop", "again"));
}

TEST_F(Effects, EmitterCirclesAtLeastOnceAndTellsWhenItIsCutShort)
{
    const Callback<bool> stopped(&owner,
                                 [this](bool finished) { events << (finished ? "finished" : "cut"); });
    startEmitterAnimationByCircle(page, {100, 100}, 25, 0, note("start"), stopped);
    Clock::advance(400ms);
    startEmitterAnimationByCircle(page, {100, 100}, 25, 2, note("start"), stopped);
    Clock::advance(900ms);
    EXPECT_THAT(events, ElementsAre("start", "cut", "start"));
    Clock::advance(200ms);
    EXPECT_EQ(events.last(), "finished");
}

TEST_F(Effects, NoticeEndsOnceByItselfOrAtATap)
{
    Notifications::ShowNavBar.observe(note("bar"));
    ZVNoticeView::showNoticeView(page);
    Clock::advance(800ms);
    shot("notice-sparkle");
    Clock::advance(1s);
    EXPECT_TRUE(showsNow("确定"));
    shot("notice");
    Clock::advance(350ms);
    shot("notice-exploding");
    EXPECT_FALSE(showsNow("确定"));
    EXPECT_EQ(events.size(), 1);

    settle();
    ZVNoticeView::showNoticeView(page);
    tap(30, 600);
    advance(3s);
    EXPECT_EQ(events.size(), 2);
}

TEST_F(Effects, RoomPopUpHandsOverToTheSpeedOffer)
{
    struct Offers : shell::Provides<shell::Network> {
        void showzyPrompt() override { ++made; }
        int made = 0;
    } offers;

    const auto* popUp = ZVNoticeNewView::showNoticeView(page);
    Clock::advance(1800ms);
    shot("room");
    EXPECT_EQ(ZVNoticeNewView::showNoticeView(page), popUp);
    EXPECT_EQ(offers.made, 0);
    Clock::advance(1400ms);
    EXPECT_EQ(offers.made, 1);
    EXPECT_FALSE(showsNow("病房"));
}

TEST_F(Effects, PresentedPageClosesOnlyWhenDraggedBeyondHalfItsWidth)
{
    auto* sheet = new Page;
    window().present(sheet, false);
    const auto* transition = WXInteractiveTransition::addPanGestureForViewController(sheet);
    drag({100, 300}, {287, 300});
    drag({300, 300}, {50, 300});
    ASSERT_EQ(window().frontPage(), sheet);

    driver.press({50, 300});
    driver.moveTo({350, 300});
    EXPECT_TRUE(transition->interation());
    EXPECT_EQ(sheet->left(), 300);
    Device::enterBackground();
    EXPECT_FALSE(transition->interation());
    driver.release({350, 300});
    Device::enterForeground();
    settle();
    ASSERT_EQ(window().frontPage(), sheet);
    EXPECT_EQ(sheet->left(), 0);

    drag({100, 300}, {289, 300});
    EXPECT_EQ(window().frontPage(), page);
}

} // namespace
