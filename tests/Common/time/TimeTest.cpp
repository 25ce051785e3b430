#include "Common/time/Calendar.h"
#include "Common/time/DateFormat.h"
#include "Common/time/OncePerDay.h"
#include "Common/time/PausableTimer.h"
#include "Common/time/RelativeTime.h"
#include "support/ScreenTest.h"

namespace {

using Dates = ScreenTest;

QDateTime at(const char* text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
}

TEST_F(Dates, AreWrittenAndReadInLocalTime)
{
    EXPECT_EQ(stringFromDate(startTime().toUTC(), "yyyy年M月d日 EEEE HH:mm Z"),
              "2026年3月16日 星期一 10:00 +0800");
    EXPECT_EQ(stringFromDate(startTime(), ""), "2026-03-16");
    EXPECT_EQ(stringFromDate({}), "");
    EXPECT_EQ(stringWithDateStyle(startTime(), DateStyle::Long, DateStyle::None), "2026年3月16日");
    EXPECT_EQ(thisYear() + thisMonth() + theDateToday() + thisHour() + thisMinute(), "202603161000");

    EXPECT_EQ(dateFromString("2026-03-16 10:00:00"), startTime());
    EXPECT_EQ(dateFromString("2026-03-16 03:00 +0100", "yyyy-MM-dd HH:mm Z"), startTime());
    EXPECT_EQ(dateFromString("08:30", "HH:mm").time(), QTime(8, 30));
    for (const char* text : {"", "2026-03-16", "2026-02-30 10:00:00", "2026-03-16 10:00:00 x", "1773626400"})
        EXPECT_FALSE(dateFromString(text).isValid()) << text;
}

TEST_F(Dates, WeeksRunFromSundayToSaturday)
{
    EXPECT_EQ(weekday(at("2026-03-15 23:00:00")), 1);
    EXPECT_EQ(weekday(at("2026-03-21 00:00:00")), 7);
    EXPECT_EQ(beginningOfWeek(startTime()), at("2026-03-15 00:00:00"));
    EXPECT_EQ(endOfWeek(startTime()), at("2026-03-21 10:00:00"));
}

TEST_F(Dates, RelativeTexts)
{
    using namespace RelativeTime;
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-18 08:05:00", "刚刚|刚刚|2026年03月18日 08:05|03/18/2026|0秒前|1分钟前"},
        {"2026-03-16 09:59:01", "刚刚|59秒前|09:59|09:59|59秒前|1分钟前"},
        {"2026-03-16 09:55:00", "5分钟前|5分钟前|09:55|09:55|5分钟前|5分钟前"},
        {"2026-03-16 09:00:00", "1 小时前|1小时前|09:00|09:00|1小时前|60分钟前"},
        {"2026-03-16 00:00:00", "10 小时前|10小时前|00:00|00:00|10小时前|00:00"},
        {"2026-03-15 08:05:00", "昨天 08:05|1天前|昨天 08:05|昨天|1天前|昨天"},
        {"2026-03-14 23:00:00", "前天 23:00|1天前|星期六 23:00|星期六|1天前|03月14日"},
        {"2026-03-10 08:05:00", "03月10日 08:05|6天前|星期二 08:05|星期二|6天前|03月10日"},
        {"2026-03-09 10:00:00", "03月09日 10:00|7天前|2026年03月09日 10:00|03/09/2026|1周前|03月09日"},
        {"2025-03-16 10:00:00",
         "2025年03月16日 10:00|365天前|2025年03月16日 10:00|03/16/2025|1年前|2025年03月16日"},
    };
    for (const auto& [text, expected] : cases) {
        const QDateTime date = at(text);
        const QStringList forms{timestamp(date),  timestamp2(date), timestamp3(date),
                                timestamp4(date), timestamps(text), communityTimeConvert(text)};
        EXPECT_EQ(forms.join('|'), expected);
    }
    EXPECT_EQ(timestamps("soon") + communityTimeConvert("soon"), "");
}

TEST_F(Dates, DaysAreCountedInFullOrFromMidnight)
{
    const QDateTime lastNight = at("2026-03-15 23:59:00");
    EXPECT_EQ(RelativeTime::stringDaysAgo(lastNight), "Yesterday");
    EXPECT_EQ(RelativeTime::stringDaysAgo(lastNight, false), "Today");
    EXPECT_EQ(RelativeTime::stringDaysAgo(at("2026-03-13 10:00:00"), false), "3 days ago");
    EXPECT_EQ(RelativeTime::stringForDisplayFromDate(lastNight, true), "on 星期日");
    EXPECT_EQ(RelativeTime::stringForDisplayFromDate(at("2025-03-06 10:00:00")), "3月 6, 2025");
}

TEST_F(Dates, AGmtTimeIsSeenFromALocalOne)
{
    const std::pair<const char*, const char*> cases[] = {{"", "未知"},
                                                         {"2026-03-16 03:00:00", "刚刚"},
                                                         {"2026-03-16 01:55:00", "5分钟前"},
                                                         {"2026-03-15 23:00:00", "3小时前"},
                                                         {"2026-03-15 02:00:00", "昨天"},
                                                         {"2024-03-01 02:00:00", "03月01日"},
                                                         {"2010-03-01 02:00:00", "2010年"}};
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(PublicConfig::calculateTime(time, "2026-03-16 10:00:00"), expected);
}

TEST_F(Dates, ADailyPromptIsDueAgainAtLocalMidnight)
{
    EXPECT_FALSE(OncePerDay::todayGetDataShowPrompt("offer"));
    OncePerDay::setTodayIsShowPrompt("offer");
    Clock::setNow(at("2026-03-16 23:59:00"));
    EXPECT_TRUE(OncePerDay::todayGetDataShowPrompt("offer"));
    Clock::setNow(at("2026-03-17 00:00:00"));
    EXPECT_FALSE(OncePerDay::todayGetDataShowPrompt("offer"));
}

TEST_F(Dates, APausedTimerRestsAndBeatsAtOnceOnResuming)
{
    int beats = 0;
    PausableTimer timer;
    timer.repeat(1s, {&owner, [&] { ++beats; }});
    timer.pauseTimer();
    Clock::advance(5s);
    EXPECT_EQ(beats, 0);

    timer.resumeTimer();
    Clock::advance(2s);
    EXPECT_EQ(beats, 3);

    timer.stop();
    timer.resumeTimer();
    Clock::advance(2s);
    EXPECT_EQ(beats, 3);
}

} // namespace
