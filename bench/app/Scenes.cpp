#include "bench/app/Scenes.h"

#include "bench/common/Measuring.h"
#include "platform/core/PendingWork.h"
#include "platform/pages/Window.h"
#include "platform/scroll/RecyclingView.h"
#include "platform/web/WebView.h"
#include "routes/Routes.h"
#include "sweep/PageTable.h"

#include <QMouseEvent>
#include <QWindow>

using namespace measuring;

namespace {

constexpr int PollMicroseconds = 100;
constexpr int PatienceMilliseconds = 20'000;

void runUntil(const std::function<bool()>& condition, const char* what)
{
    const QDeadlineTimer deadline(PatienceMilliseconds);
    for (runEvents(); !condition(); runEvents()) {
        if (deadline.hasExpired())
            qFatal("Waited in vain for %s", what);
        QThread::usleep(PollMicroseconds);
    }
}

/// Until every request and picture has come and is painted.
void finishLoading()
{
    runUntil([] { return PendingWork::count() == 0 && Clock::nextDue() != 0ms; }, "the replies");
}

void finishMoving()
{
    runUntil([] { return PendingWork::count() == 0 && Animation::runningCount() == 0; }, "rest");
}

template <class T>
QList<T*> shownViews()
{
    QList<T*> views;
    for (QWidget* widget : Window::current().findChildren<QWidget*>())
        if (auto* view = dynamic_cast<T*>(widget); view && !view->visibleRegion().isEmpty())
            views << view;
    return views;
}

bool hasWebView()
{
    return std::ranges::any_of(Window::current().findChildren<QWidget*>(),
                               [](QWidget* widget) { return dynamic_cast<WebView*>(widget) != nullptr; });
}

/// Without the slide, whose first frame would show nothing of the page.
void open(const SweptPage& page)
{
    if (page.tab)
        shell::tabs().select(*page.tab);
    else
        routes::mainNav()->push(page.make(), false);
}

void returnHome()
{
    if (Page* presented = Window::current().frontPage(); presented != routes::mainNav())
        presented->close(false);
    routes::mainNav()->popToRoot(false);
    shell::tabs().select(Tab::Home);
    if (Window::current().overlays()->hitTest(Screen::Bounds.center())) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
        QCoreApplication::sendEvent(&Window::current(), &escape);
        finishMoving();
    }
    finishLoading();
}

double visit(const SweptPage& page)
{
    const double milliseconds = timeFrame([&] { open(page); });
    finishLoading();
    returnHome();
    return milliseconds;
}

std::vector<SweptPage> pagesNamed(const QStringList& names)
{
    std::vector<SweptPage> pages = sweptPages();
    std::erase_if(pages, [&](const SweptPage& page) { return !names.contains(page.name.c_str()); });
    return pages;
}

/// Its rows, and its sections when it has several: a post's replies head sections of their answers.
int rowsOf(const RecyclingView& list)
{
    const int sections = list.sectionCount ? list.sectionCount() : 1;
    int rows = sections > 1 ? sections : 0;
    for (int section = 0; section < sections; ++section)
        rows += list.rowCount ? list.rowCount(section) : 0;
    return rows;
}

void sendMouse(QEvent::Type type, QPointF point)
{
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, button, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Window::current().windowHandle(), &event);
}

/// The frames of a drag through the middle of the list in front, once it holds the rows.
QJsonObject dragThrough(int rows)
{
    RecyclingView* list = nullptr;
    runUntil(
        [&] {
            for (RecyclingView* each : shownViews<RecyclingView>())
                if (rowsOf(*each) >= rows)
                    list = each;
            return list != nullptr;
        },
        "the rows");
    // A list shorter than the whole drag is dragged up and down again.
    constexpr int Travel = ScrollFrames * PointsPerFrame;
    const qreal room = list->contentSize().height() - list->height();
    const int span = std::min(Travel, int(room) - 2 * PointsPerFrame);
    if (span < 20 * PointsPerFrame)
        qFatal("The list is too short to scroll");
    const qreal start = std::round((room - span) / 2);
    const auto reached = [span](int travel) {
        const int turn = travel % (2 * span);
        return turn <= span ? turn : 2 * span - turn;
    };
    list->setContentOffset({0, start});
    finishMoving();

    const QPointF finger = list->mapTo(&Window::current(), list->rect().center());
    sendMouse(QEvent::MouseButtonPress, finger);
    const QJsonArray frames = timeScrolling(
        [&](int travel) { sendMouse(QEvent::MouseMove, finger - QPointF(0, reached(travel))); });
    if (std::abs(list->contentOffset().y() - start - reached(Travel)) > 2 * PointsPerFrame)
        qFatal("The list did not follow the finger");
    return {{"frames", frames}};
}

} // namespace

QJsonObject Scenes::reachHome()
{
    QElapsedTimer timer;
    runUntil(
        [&] {
            // Restarted before every turn, so it counts from the one that builds the interface.
            if (!routes::mainNav())
                timer.start();
            return routes::mainNav() != nullptr;
        },
        "the main interface");
    const double built = millisecondsOf(timer);
    finishLoading();
    const double filled = millisecondsOf(timer);
    finishMoving();
    return {{"built", built}, {"filled", filled}};
}

QJsonObject Scenes::findNativePages()
{
    QJsonArray native;
    for (const SweptPage& page : sweptPages()) {
        // Home has a figure of its own.
        if (page.tab == Tab::Home)
            continue;
        open(page);
        finishLoading();
        if (!hasWebView())
            native << page.name.c_str();
        returnHome();
    }
    return {{"pages", native}};
}

QJsonObject Scenes::openPages(const QStringList& names)
{
    QJsonObject times;
    for (const SweptPage& page : pagesNamed(names))
        times[page.name.c_str()] = visit(page);
    return times;
}

QJsonObject Scenes::churnPages(const QStringList& names)
{
    const std::vector<SweptPage> pages = pagesNamed(names);
    const double onHome = residentMemory();
    std::ranges::for_each(pages, visit);
    const double afterOneRound = residentMemory();
    for (int round = 0; round < RoundsToChurn; ++round)
        std::ranges::for_each(pages, visit);
    return {{"firstRound", afterOneRound - onHome},
            {"growth", residentMemory() - afterOneRound},
            {"openings", int(pages.size()) * RoundsToChurn}};
}

QJsonObject Scenes::scroll(const QString& list, int rows)
{
    if (list == "news" || list == "circles")
        shell::tabs().select(list == "news" ? Tab::News : Tab::Circles);
    else if (const std::vector<SweptPage> pages = pagesNamed({list}); pages.size() == 1)
        open(pages.front());
    else
        qFatal("No list is called %s", qUtf8Printable(list));
    return dragThrough(rows);
}
