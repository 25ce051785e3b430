#include "platform/driver/Driver.h"

#include "platform/core/PendingWork.h"
#include "platform/driver/ScreenReader.h"
#include "platform/pages/Window.h"
#include "platform/view/EmbeddedText.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QThread>
#include <QtTest/QTest>

namespace {

constexpr Duration LongestAnimation = 5s;
constexpr Duration PollInterval = 50ms;
constexpr int DragSteps = 10;

void processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWindow* screen()
{
    return Window::current().windowHandle();
}

} // namespace

bool Driver::finishPendingWork()
{
    const QDeadlineTimer deadline(time == Time::Frozen ? 90s : 2s);
    for (processEvents(); PendingWork::count() > stalledWork(); processEvents()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(500);
    }
    return true;
}

bool Driver::settle()
{
    const Duration limit = Clock::uptime() + LongestAnimation;
    bool hasRead = !Window::exists();
    while (finishPendingWork()) {
        if (time == Time::Frozen && Clock::nextDue() == 0ms)
            Clock::advance(0ms);
        else if (Animation::runningCount() > 0 && Clock::uptime() < limit)
            wait(3 * Animation::FrameInterval);
        else if (!std::exchange(hasRead, true))
            EmbeddedText::ReadingWanted.post();
        else
            return true;
    }
    return false;
}

void Driver::wait(Duration duration)
{
    const Duration end = Clock::uptime() + duration;
    if (time == Time::Real) {
        for (processEvents(); Clock::uptime() < end; processEvents())
            QThread::msleep(1);
        return;
    }
    do {
        const Duration left = end - Clock::uptime();
        Clock::advance(std::min(left, Clock::nextDue().value_or(left)));
        if (PendingWork::count() > stalledWork())
            finishPendingWork();
    } while (Clock::uptime() < end);
    processEvents();
}

bool Driver::waitUntil(const std::function<bool()>& condition, Duration patience)
{
    const Duration end = Clock::uptime() + patience;
    for (settle(); !condition(); settle()) {
        if (Clock::uptime() >= end)
            return false;
        wait(PollInterval);
    }
    return true;
}

bool Driver::tap(const QString& text, Duration patience)
{
    std::optional<QPoint> point;
    if (!waitUntil([&] { return (point = ScreenReader::tapPoint(text)).has_value(); }, patience))
        return false;
    tap(*point);
    return true;
}

void Driver::tap(QPoint point)
{
    press(point);
    release(point);
    settle();
}

void Driver::longPress(QPoint point)
{
    press(point);
    wait(TouchDispatcher::LongPressDelay + 100ms);
    release(point);
    settle();
}

void Driver::drag(QPoint from, QPoint to, bool flings)
{
    press(from);
    for (int step = 1; step <= DragSteps; ++step) {
        wait(Animation::FrameInterval);
        moveTo(from + (to - from) * step / DragSteps);
    }
    if (!flings)
        wait(150ms);
    release(to);
    settle();
}

void Driver::wheel(QPoint point, int notches)
{
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent event(point, screen()->mapToGlobal(point), {}, {0, notches < 0 ? -120 : 120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(screen(), &event);
        wait(Animation::FrameInterval);
    }
    settle();
}

void Driver::type(const QString& text)
{
    for (const char32_t character : text.toStdU32String()) {
        if (character < 0x7f) {
            QTest::keyClick(screen(), char(character));
        } else if (QWidget* focused = QApplication::focusWidget()) {
            QInputMethodEvent event;
            event.setCommitString(QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(focused, &event);
        }
    }
    settle();
}

bool Driver::key(const QString& name)
{
    const QKeySequence sequence = QKeySequence::fromString(name);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return false;
    QTest::keyClick(screen(), sequence[0].key(), sequence[0].keyboardModifiers());
    settle();
    return true;
}

// QtTest reads the point (0, 0) as "the centre".
void Driver::press(QPoint point)
{
    QTest::mousePress(screen(), Qt::LeftButton, {}, point.isNull() ? QPoint(0, 1) : point);
}

void Driver::moveTo(QPoint point)
{
    QTest::mouseMove(screen(), point.isNull() ? QPoint(0, 1) : point);
}

void Driver::release(QPoint point)
{
    QTest::mouseRelease(screen(), Qt::LeftButton, {}, point.isNull() ? QPoint(0, 1) : point);
}
