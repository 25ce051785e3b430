#include "platform/clients/Analytics.h"
#include "routes/ToolsRoutes.h"
#include "support/app/PageTest.h"
#include "tools/bmi/UQToolBMIViewController.h"

namespace {

using Bmi = UQToolBMIViewController;

TEST(BmiLevels, BoundsBelongToTheLevelAbove)
{
    // rows: height 223 - cm, weight kg - 32
    const struct {
        int cm, kg;
        const char* shown;
        const char* tips;
    } cases[] = {
        {170, 60, "20.76", "体重正常"}, {200, 74, "18.50", "体重正常"}, {200, 100, "25.00", "体重偏重"},
        {160, 64, "25.00", "体重正常"}, {150, 63, "28.00", "肥胖体质"}, {130, 150, "88.76", "非常肥胖"},
        {220, 35, "7.23", "体重偏轻"},
    };
    for (const auto& c : cases) {
        const double bmi = Bmi::bmiOf(223 - c.cm, c.kg - 32);
        EXPECT_EQ(QString::number(bmi, 'f', 2), c.shown) << c.cm << " " << c.kg;
        EXPECT_EQ(Bmi::levelOf(bmi).tips, c.tips) << c.cm << " " << c.kg;
    }
}

TEST(BmiRuler, StylesAndSnapsByWholeItems)
{
    using View = UQToolBMICollectionView;
    EXPECT_EQ(View::lookAt(0.5).color, Theme::Blue);
    EXPECT_EQ(View::lookAt(0.51).color, Theme::HintText);
    EXPECT_EQ(View::lookAt(0).size, 25);
    EXPECT_EQ(View::lookAt(1).size, 20);
    EXPECT_EQ(View::lookAt(3).size, 18);
}

class BmiPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        open(routes::Bmi{});
    }

    UQToolBMICollectionView& wheel(const QString& name)
    {
        for (auto* view : window().findChildren<UQToolBMICollectionView*>())
            if (view->accessibleName() == name)
                return *view;
        throw std::runtime_error("no wheel");
    }
};

TEST_F(BmiPage, BothRulersSnapAndTheArticleFollowsTheLevel)
{
    EXPECT_TRUE(showsNow("20.76"));
    EXPECT_TRUE(showsNow("体重正常"));
    EXPECT_FALSE(showsNow("猜你想了解"));
    shot("bmi");

    UQToolBMICollectionView& weight = wheel("体重");
    UQToolBMICollectionView& height = wheel("身高");
    EXPECT_EQ(weight.nearestTargetOffsetForOffset({2.5 * 45, 0}).x(), 3 * 45);
    EXPECT_EQ(weight.nearestTargetOffsetForOffset({2.4 * 45, 0}).x(), 2 * 45);

    // 20 kg heavier and 10 cm shorter, each dragged a little off an item.
    const QPoint weightMiddle = weight.frameInWindow().center().toPoint();
    drag(weightMiddle, weightMiddle - QPoint(20 * 45 / 2 + 10, 0));
    drag(weightMiddle, weightMiddle - QPoint(20 * 45 / 2 - 10, 0));
    advance(1s);
    const QPoint heightMiddle = height.frameInWindow().center().toPoint();
    drag(heightMiddle, heightMiddle - QPoint(0, 10 * 35 + 8));
    advance(1s);
    EXPECT_EQ(int(weight.contentOffset().x()) % 45, 0);
    EXPECT_EQ(int(height.contentOffset().y()) % 35, 0);
    const int cm = 223 - *height.indexPathAtCenter;
    const int kg = *weight.indexPathAtCenter + 32;
    const double bmi = Bmi::bmiOf(*height.indexPathAtCenter, *weight.indexPathAtCenter);
    EXPECT_TRUE(showsNow(QString::number(bmi, 'f', 2))) << cm << " cm " << kg << " kg";
    ASSERT_GE(bmi, 25) << cm << " cm " << kg << " kg";
    shot("bmi-overweight");

    tap("成人肥胖");
    EXPECT_EQ(Analytics::eventCount("bmitojbbk"), 1);
    EXPECT_EQ(depth(), 2);
}

TEST_F(BmiPage, AFlungRulerStopsNearlyWhereItWasLetGo)
{
    UQToolBMICollectionView& weight = wheel("体重");
    const int before = *weight.indexPathAtCenter;
    const QPoint middle = weight.frameInWindow().center().toPoint();
    fling(middle, middle - QPoint(4 * 45, 0));
    advance(1s);
    EXPECT_NEAR(*weight.indexPathAtCenter - before, 4, 1);
}

TEST_F(BmiPage, PulledBeyondAnEndTheLastValueStays)
{
    UQToolBMICollectionView& height = wheel("身高");
    height.setContentOffset({0, -200});
    settle();
    EXPECT_EQ(height.indexPathAtCenter, 53);
    EXPECT_TRUE(showsNow("20.76"));
}

} // namespace
