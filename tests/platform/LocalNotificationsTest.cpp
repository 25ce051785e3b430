#include "platform/device/LocalNotifications.h"
#include "platform/core/JsonFile.h"
#include "platform/device/LifeCycle.h"
#include "platform/device/Sound.h"
#include "support/ScreenTest.h"

#include <QScopeGuard>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Reminding : public ScreenTest {
protected:
    void didLaunch() override
    {
        LocalNotifications::Received.observe({&owner, [this](const QJsonObject& info) {
                                                  rung << info["name"].toString()
                                                              + Clock::now().toString(" d hh:mm");
                                              }});
        LocalNotifications::start();
    }

    static void schedule(const QString& name, QTime time, bool daily = false)
    {
        LocalNotifications::schedule({.fireDate = QDateTime(Clock::today(), time),
                                      .repeatsDaily = daily,
                                      .alertBody = name + "到了",
                                      .userInfo = {{"name", name}}});
    }

    QStringList rung;
};

} // namespace

TEST_F(Reminding, EachFiresOnTimeAndOnceAcrossRestartsAndASetBackClock)
{
    schedule("daily", {10, 2}, true);
    schedule("once", {10, 1});
    restart();
    advance(59s);
    EXPECT_THAT(rung, IsEmpty());
    advance(2min);
    Clock::setNow(startTime());
    restart();
    advance(25h);
    EXPECT_THAT(rung, ElementsAre("once 16 10:01", "daily 16 10:02", "daily 17 10:02"));
}

TEST_F(Reminding, WhatWasMissedComesOnceEvenWhenTheListIsRebuiltFirst)
{
    schedule("daily", {11, 0}, true);
    schedule("once", {12, 0});
    quit();
    Clock::setNow(startTime().addDays(3));
    launch();
    LocalNotifications::setScheduled(LocalNotifications::scheduled());
    settle();
    restart();
    advance(2h);
    EXPECT_THAT(rung, ElementsAre("daily 19 10:00", "once 19 10:00", "daily 19 11:00"));
}

TEST_F(Reminding, TheWallClockTimeHoldsInAnotherZone)
{
    schedule("dose", {12, 30});
    const auto restoreZone = qScopeGuard([zone = qgetenv("TZ")] {
        qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "JST-9");
    tzset();
    advance(3h);
    EXPECT_THAT(rung, ElementsAre("dose 16 12:30"));
}

TEST_F(Reminding, InTheBackgroundItChimesAndOpensOnAClick)
{
    QJsonObject opened;
    LocalNotifications::Opened.observe({&owner, [&](const QJsonObject& info) { opened = info; }});
    schedule("dose", {10, 1});
    Device::enterBackground();
    advance(2min);
    EXPECT_THAT(rung, IsEmpty());
    EXPECT_EQ(Device::playedAlerts().size(), 1);
    tap("dose到了");
    EXPECT_EQ(opened["name"], "dose");
    EXPECT_TRUE(Device::isActive());
}

TEST_F(Reminding, ABurstOfChangesIsWrittenOnceAndWhatRingsIsWrittenBeforeItRings)
{
    const auto stored = [] {
        QStringList names;
        const QJsonObject file = JsonFile::read(profilePath("notifications.json"));
        for (const QString part : {"coming", "due"})
            for (const QJsonValue& each : file[part].toArray())
                names << part + ' ' + each["userInfo"]["name"].toString();
        return names;
    };
    schedule("first", {10, 1});
    schedule("second", {10, 2});
    EXPECT_THAT(stored(), IsEmpty());
    advance(1s);
    EXPECT_THAT(stored(), ElementsAre("coming first", "coming second"));

    QStringList onDiskWhenRung;
    LocalNotifications::Received.observe({&owner, [&](const QJsonObject&) { onDiskWhenRung = stored(); }});
    advance(90s);
    EXPECT_THAT(rung, ElementsAre("first 16 10:01"));
    EXPECT_THAT(onDiskWhenRung, ElementsAre("coming second"));
}

TEST_F(Reminding, AClockSetBackIsToldOnceAndOneThatSleptAheadIsNot)
{
    int changes = 0;
    Device::ClockChanged.observe({&owner, [&] { ++changes; }});
    schedule("dose", {23, 0});
    Clock::setNow(Clock::now().addSecs(3 * 3600));
    advance(30s);
    EXPECT_EQ(changes, 0);
    Clock::setNow(Clock::now().addDays(-1));
    advance(30s);
    EXPECT_EQ(changes, 1);
    Clock::setNow(Clock::now().addSecs(-30));
    advance(30s);
    EXPECT_EQ(changes, 1);
}
