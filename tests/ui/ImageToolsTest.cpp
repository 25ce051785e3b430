#include "ui/helpers/ImageTools.h"

#include "support/ScreenTest.h"
#include "ui/helpers/ViewTools.h"

#include <QRandomGenerator>

namespace {

TEST(BoxBlur, SpreadsAPointOverItsKernel)
{
    QImage point(41, 31, QImage::Format_RGB32);
    point.fill(Qt::black);
    point.setPixel(20, 15, 0xffffffff);
    EXPECT_EQ(boxblurImageWithBlur(0, point), point);

    for (const qreal amount : {0.5, -1.0, 2.0}) {
        const QImage blurred = boxblurImageWithBlur(amount, point);
        ASSERT_EQ(blurred.size(), point.size());
        EXPECT_EQ(blurred.pixel(25, 10), qRgb(2, 2, 2));
        EXPECT_EQ(blurred.pixel(26, 15), qRgb(0, 0, 0));
    }
    EXPECT_TRUE(boxblurImageWithBlur(1, {}).isNull());
}

TEST(JpegUnderALimit, LowersTheQualityAndGivesUpAtTheLowest)
{
    QImage noise(100, 100, QImage::Format_RGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), 100 * 100);

    const qsizetype best = uq_dataWithMaxSize(noise, 1'000'000).size();
    const qsizetype second = uq_dataWithMaxSize(noise, best - 1).size();
    const QByteArray smallest = uq_dataWithMaxSize(noise, 10);
    EXPECT_LT(second, best);
    EXPECT_LT(smallest.size(), second);
    EXPECT_EQ(QImage::fromData(smallest).size(), noise.size());
}

using Frosting = ScreenTest;

TEST_F(Frosting, SoftensTheViewBehindItsSubviewsAndCanBeUndone)
{
    auto* view = window().overlays()->add<View>({0, 0, 100, 100});
    view->setBackgroundColor(Qt::white);
    view->add<View>({0, 0, 50, 100})->setBackgroundColor(Qt::black);
    const QImage sharp = snapshotOf(view);

    blur(view);
    EXPECT_LT(qGray(snapshotOf(view).pixel(55, 50)), 200);
    EXPECT_EQ(qGray(snapshotOf(view).pixel(45, 50)), 0);
    unBlur(view);
    EXPECT_EQ(snapshotOf(view), sharp);
}

} // namespace
