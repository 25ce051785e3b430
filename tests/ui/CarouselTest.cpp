#include "ControlTest.h"
#include "platform/device/LifeCycle.h"
#include "ui/carousels/CycleScrollTextView.h"
#include "ui/carousels/MCScrollView.h"
#include "ui/carousels/UQDownUIView.h"
#include "ui/carousels/cycleScrollView.h"

using testing::ElementsAre;

namespace {

View* numberedPage(const Frame& frame, int index)
{
    auto* label = new Label(frame, QString("活动%1").arg(index), {.size = 24, .align = Qt::AlignCenter});
    label->setBackgroundColor(QColor::fromHsv(200 + index * 15, 60, 240));
    return label;
}

class Carousels : public ControlTest {
protected:
    cycleScrollView* openBanners(int count)
    {
        auto* banners = page->add<cycleScrollView>({0, 64, 375, 150});
        banners->loadDefaultData();
        banners->onSelect = record();
        banners->reload(count, numberedPage);
        return banners;
    }

    void swipeOn() { drag({330, 120}, {40, 120}); }
    void swipeBack() { drag({40, 120}, {330, 120}); }
};

TEST_F(Carousels, TurnAfterThreeSecondsAndThenEveryFive)
{
    auto* banners = openBanners(2);
    advance(2900ms);
    EXPECT_TRUE(showsNow("活动0"));
    advance(500ms);
    EXPECT_TRUE(showsNow("活动1"));
    advance(4800ms);
    EXPECT_EQ(banners->currentIndex(), 1);
    advance(500ms);
    EXPECT_TRUE(showsNow("活动0"));

    banners->stopTimer();
    swipeOn();
    advance(7s);
    EXPECT_EQ(banners->currentIndex(), 1);
}

TEST_F(Carousels, WrapBothWaysAndReportTheBannerShown)
{
    auto* banners = openBanners(3);
    swipeBack();
    EXPECT_EQ(banners->page_control->currentPage(), 2);
    tap("活动2");
    swipeOn();
    tap("活动0");
    swipeOn();
    tap("活动1");
    EXPECT_THAT(reported, ElementsAre(2, 0, 1));
}

TEST_F(Carousels, TapDuringATurnReportsThePageTouched)
{
    openBanners(3);
    Clock::advance(3100ms);
    tap(20, 120);
    EXPECT_THAT(reported, ElementsAre(0));
}

TEST_F(Carousels, SwipesInQuickSuccessionEachTurnAPage)
{
    auto* banners = openBanners(5);
    for (int swipe = 0; swipe < 3; ++swipe) {
        driver.press({350, 120});
        driver.moveTo({200, 120});
        driver.moveTo({10, 120});
        driver.release({10, 120});
    }
    settle();
    EXPECT_EQ(banners->currentIndex(), 3);
}

TEST_F(Carousels, WaitForAFingerAndResumeAfterADragThatChangesNothing)
{
    auto* banners = openBanners(3);
    driver.press({200, 120});
    driver.moveTo({170, 120});
    advance(8s);
    driver.release({170, 120});
    settle();
    advance(4500ms);
    EXPECT_EQ(banners->currentIndex(), 0);
    advance(1s);
    EXPECT_EQ(banners->currentIndex(), 1);
}

TEST_F(Carousels, SinglePageAndEmptyOneStandStill)
{
    auto* banners = openBanners(1);
    const QRect place = rectOf("活动0");
    advance(4s);
    EXPECT_EQ(rectOf("活动0"), place);
    tap("活动0");

    banners->reload(QStringList());
    swipeOn();
    tap(200, 120);
    EXPECT_FALSE(showsNow("活动"));
    EXPECT_THAT(reported, ElementsAre(0));
}

TEST_F(Carousels, SleepWhileHiddenOrInTheBackground)
{
    auto* banners = openBanners(9);
    page->hide();
    advance(20s);
    Device::enterBackground();
    page->show();
    advance(20s);
    EXPECT_EQ(banners->currentIndex(), 0);
    Device::enterForeground();
    advance(4s);
    EXPECT_EQ(banners->currentIndex(), 1);
}

TEST_F(Carousels, CaptionFollowsThePage)
{
    page->add<cycleScrollView>({0, 64, 375, 150})->reload(2, numberedPage, {"春季义诊", "健康讲座"});
    swipeOn();
    EXPECT_TRUE(showsNow("健康讲座"));
    shot("carousel");
}

TEST_F(Carousels, PictureBannerReportsAWrappedIndexForItsSidePages)
{
    auto* banners = page->add<MCScrollView>({0, 64, 375, 150}, false);
    banners->onSelect = record();
    banners->setImagesArray({"uqhomebottom", "moren"});
    banners->addTimer();
    swipeBack();
    tap("横幅2");
    for (int step = 0; step < 1000 && banners->scroll_view->contentOffset().x() < 450; ++step)
        Clock::advance(16ms);
    tap(370, 120);
    EXPECT_THAT(reported, ElementsAre(1, 0));
}

TEST_F(Carousels, RollingViewShowsEachInTurn)
{
    page->add<UQDownUIView>({0, 64, 375, 40})->reloadData(2, numberedPage);
    EXPECT_TRUE(showsNow("活动0"));
    advance(6600ms);
    EXPECT_TRUE(showsNow("活动1"));
    EXPECT_FALSE(showsNow("活动0"));
    advance(6s);
    EXPECT_TRUE(showsNow("活动0"));
}

TEST_F(Carousels, TickerMovesOnlyATextThatIsTooWide)
{
    const QString text = "门诊大厅今日提供免费血压测量";
    const qreal width = textWidth(text, 25);
    auto* ticker = page->add<CycleScrollTextView>({0, 64, width + 10.5, 40});
    ticker->setText(text);
    EXPECT_FALSE(ticker->isScrolling());

    // With its gap the text exceeds the view by 120 points: four seconds a cycle, after a pause of two.
    ticker->setWidth(width + 25 - 120);
    advance(1900ms);
    EXPECT_EQ(ticker->scrollOffset(), 0);
    advance(2100ms);
    EXPECT_NEAR(ticker->scrollOffset(), (width + 25) / 2, 5);
    advance(2500ms);
    EXPECT_EQ(ticker->scrollOffset(), 0);
    advance(2s);
    EXPECT_GT(ticker->scrollOffset(), 0);
    ticker->setText(text + text);
    EXPECT_EQ(ticker->scrollOffset(), 0);
}

} // namespace
