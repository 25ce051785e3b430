#include "platform/controls/PhotoBrowser.h"
#include "platform/controls/PickerSheet.h"
#include "support/ScreenTest.h"

namespace {

class Pickers : public ScreenTest {
protected:
    void didLaunch() override { window().setRootPage(new Page); }

    void pick(const PickerSheet::DateOptions& options)
    {
        PickerSheet::pickDate(
            options, {&owner, [this](const QDateTime& date) { picked = date.toString("yyyy-MM-dd HH:mm"); }});
        settle();
    }

    /// Turns the wheel under `x` on by some rows, and a little more.
    void turn(int x, int rows) { drag({x, 560}, {x, 560 - rows * 36 - 10}); }

    QString picked;
};

TEST_F(Pickers, AListIsTurnedByDragTapOrWheelAndReportsOnlyWhenConfirmed)
{
    QList<int> chosen;
    const auto open = [&] {
        PickerSheet::pickRow("剂量单位", {"片", "粒", "袋", "支", "毫升"}, 1,
                             {&owner, [&](int row) { chosen << row; }});
        settle();
    };
    open();
    turn(187, 2);
    shot("picker-list");
    tap("确定");
    open();
    tap("片");
    driver.wheel({187, 560}, -2);
    tap("确定");
    open();
    tap("取消");
    EXPECT_EQ(chosen, QList<int>({3, 2}));
    EXPECT_FALSE(showsNow("剂量单位"));
}

TEST_F(Pickers, DatesStayRealAndWithinTheirLimits)
{
    pick({.date = QDateTime({2024, 1, 31}, {8, 30})});
    turn(190, 1);
    shot("picker-date");
    tap("确定");
    EXPECT_EQ(picked, "2024-02-29 08:30");

    pick({.minimum = QDateTime({2026, 3, 15}, {0, 0}), .maximum = QDateTime({2026, 4, 2}, {0, 0})});
    turn(190, -2);
    turn(310, 1);
    tap("确定");
    EXPECT_EQ(picked, "2026-03-16 00:00");

    pick({.mode = DatePicker::Mode::DateAndTime, .minimum = startTime(), .maximum = startTime().addDays(2)});
    turn(90, 5);
    turn(230, 3);
    shot("picker-date-time");
    tap("确定");
    EXPECT_EQ(picked, "2026-03-18 10:00");

    pick({.mode = DatePicker::Mode::Time});
    turn(90, -2);
    turn(280, 5);
    tap("确定");
    EXPECT_EQ(picked, "2026-03-16 08:05");
}

TEST_F(Pickers, PhotosPageZoomAndCloseOnATap)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    auto* thumbnail = window().rootPage()->add<ImageView>({10, 100, 80, 80}, Picture(image));
    const QPointer browser =
        PhotoBrowser::open({{.source = thumbnail}, {.picture = image}, {.url = "no address"}});
    settle();
    fling({300, 300}, {100, 300});
    EXPECT_TRUE(showsNow("2 / 3"));
    shot("photos");

    for (int taps = 0; taps < 2; ++taps) {
        driver.press({187, 333});
        driver.release({187, 333});
    }
    settle();
    EXPECT_EQ(browser->currentPhoto()->zoom(), 2.5);
    fling({300, 300}, {100, 300});
    EXPECT_TRUE(showsNow("2 / 3"));
    driver.wheel({187, 333}, -10);
    fling({300, 300}, {100, 300});
    EXPECT_TRUE(showsNow("图片加载失败"));

    tap(187, 200);
    EXPECT_FALSE(showsNow("3 / 3"));
}

} // namespace
