#include "support/ScreenTest.h"

#include "platform/driver/ScreenReader.h"

#include <QCoreApplication>
#include <QDir>

QDateTime ScreenTest::startTime()
{
    return {QDate(2026, 3, 16), QTime(10, 0)};
}

void ScreenTest::SetUp()
{
    Clock::freeze(startTime());
    driver.stalledWork = [this] { return stalledWork(); };
    launch();
}

void ScreenTest::TearDown()
{
    if (HasFailure() && screen)
        shot(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    quit();
}

void ScreenTest::launch()
{
    Configuration settings;
    settings.set("device/simulated", "true");
    settings.set("device/network", "wifi");
    configure(settings);
    runtime = std::make_unique<Runtime>(settings, profileFolder());
    screen = std::make_unique<Window>();
    screen->show();
    screen->activateWindow();
    QCoreApplication::processEvents();
    didLaunch();
}

void ScreenTest::quit()
{
    if (!runtime)
        return;
    willQuit();
    screen.reset();
    runtime.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Clock::freeze(Clock::now());
}

void ScreenTest::restart()
{
    quit();
    launch();
}

void ScreenTest::tap(const QString& text, Here here)
{
    if (!driver.tap(text, Patience))
        abandon("Cannot tap \"" + text + '"', here);
}

void ScreenTest::longPress(const QString& text, Here here)
{
    if (!shows(text))
        abandon("Cannot press \"" + text + '"', here);
    driver.longPress(rectOf(text).center());
}

void ScreenTest::type(const QString& field, const QString& text, Here here)
{
    tap(field, here);
    key("Ctrl+A");
    key("Backspace");
    type(text);
}

void ScreenTest::scrollTo(const QString& text, Here here)
{
    constexpr int MostDrags = 60;
    settle();
    for (int drags = 0; drags < MostDrags && rectOf(text).isEmpty(); ++drags)
        drag({187, 520}, {187, 270});
    if (rectOf(text).isEmpty())
        abandon("Cannot scroll to \"" + text + '"', here);
    if (rectOf(text).bottom() > 540)
        drag({187, 520}, {187, 380});
}

void ScreenTest::settle()
{
    EXPECT_TRUE(driver.settle()) << "Some pending work never ended";
}

void ScreenTest::advance(Duration duration)
{
    driver.wait(duration);
    settle();
}

testing::AssertionResult ScreenTest::shows(const QString& text)
{
    waitUntil([&] { return !ScreenReader::find(text).isEmpty(); });
    return showsNow(text);
}

testing::AssertionResult ScreenTest::showsNow(const QString& text)
{
    settle();
    return testing::AssertionResult(!ScreenReader::find(text).isEmpty())
           << "the screen shows: " << texts().join(" | ");
}

bool ScreenTest::canTap(const QString& text)
{
    settle();
    return ScreenReader::tapPoint(text).has_value();
}

QRect ScreenTest::rectOf(const QString& text)
{
    return ScreenReader::find(text).value(0).rect;
}

QStringList ScreenTest::texts()
{
    QStringList shown;
    for (const auto& text : ScreenReader::texts())
        shown.prepend(text.text);
    return shown;
}

void ScreenTest::shot(const QString& name)
{
    const QString target = qEnvironmentVariable("QUORIN_SHOTS");
    if (target.isEmpty())
        return;
    QDir().mkpath(target);
    screen->grab().save(QDir(target).filePath(QString(name).replace('/', '-') + ".png"));
}

void ScreenTest::abandon(const QString& problem, Here here)
{
    const std::string message = (problem + "; the screen shows: " + texts().join(" | ")).toStdString();
    ADD_FAILURE_AT(here.file_name(), int(here.line())) << message;
    // GoogleTest ends the test at this exception and reports nothing more.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, here.file_name(), 0, ""});
}
