#pragma once

#include "platform/core/Runtime.h"
#include "platform/driver/Driver.h"
#include "platform/pages/Window.h"
#include "support/Printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

/// A fresh profile, a frozen clock and an empty window on a simulated device, worked as a user would.
///
/// Every action lets requests be answered and animations end before it returns. An action that cannot
/// be done ends the test, and a qCritical message fails it.
class ScreenTest : public testing::Test {
protected:
    using Here = std::source_location;

    /// Every test begins on Monday 2026-03-16 at 10:00, China time.
    static QDateTime startTime();
    /// How much clock time `tap` and `shows` let pass while they wait.
    static constexpr Duration Patience = 3s;

    void SetUp() override;
    void TearDown() override;

    /// Adjusts the settings before each run.
    virtual void configure(Configuration&) {}
    /// A run has begun, with its runtime and its window; and it is about to end.
    virtual void didLaunch() {}
    virtual void willQuit() {}
    /// How many requests the server is holding back on purpose.
    virtual int stalledWork() { return 0; }

    void launch();
    /// Ends the run as a kill would: nothing gets the chance to save.
    void quit();
    /// Starts again on the same profile.
    void restart();
    QString profileFolder() const { return folder.filePath("profile"); }
    Window& window() { return *screen; }

    /// Taps the control with this text or accessible name (or, failing that, with a text that contains it).
    void tap(const QString& text, Here here = Here::current());
    void tap(int x, int y) { driver.tap({x, y}); }
    void longPress(const QString& text, Here here = Here::current());
    /// Taps the input that shows `field`, and replaces its contents.
    void type(const QString& field, const QString& text, Here here = Here::current());
    /// Types into the input that has the focus.
    void type(const QString& text) { driver.type(text); }
    void key(const QString& name) { ASSERT_TRUE(driver.key(name)); }
    void back() { key("Escape"); }
    void drag(QPoint from, QPoint to) { driver.drag(from, to); }
    void fling(QPoint from, QPoint to) { driver.drag(from, to, true); }
    void pullDown() { drag({187, 250}, {187, 600}); }
    /// Drags the screen upwards until the text is well in view.
    void scrollTo(const QString& text, Here here = Here::current());

    void settle();
    /// Lets clock time pass, with the requests that are made meanwhile.
    void advance(Duration duration);
    bool waitUntil(const std::function<bool()>& condition) { return driver.waitUntil(condition, Patience); }

    /// Whether a visible text contains this one, now or within the patience.
    testing::AssertionResult shows(const QString& text);
    /// The same without letting time pass; use it to say that something is not shown.
    testing::AssertionResult showsNow(const QString& text);
    bool canTap(const QString& text);
    /// Where a text is on screen; empty when it is not.
    QRect rectOf(const QString& text);
    QStringList texts();

    /// Writes <name>.png into the folder that QUORIN_SHOTS names, when it is set.
    void shot(const QString& name);

    /// An owner for the test's own callbacks.
    QObject owner;
    Driver driver{Driver::Time::Frozen};

private:
    [[noreturn]] void abandon(const QString& problem, Here here);

    QTemporaryDir folder;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Window> screen;
};
