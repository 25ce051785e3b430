// Preloaded into an unchanged Qt program. It prints a line once the first frame has been painted and
// flushed, and minimises the window when a line comes on standard input.

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

namespace {

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !window || !window->isExposed())
            return false;
        // A window of widgets paints and flushes all of itself while it handles this event.
        qApp->removeEventFilter(this);
        QCoreApplication::sendEvent(window, event);
        framePainted(QWidget::find(window->winId()));
        return true;
    }

private:
    void framePainted(QWidget* window)
    {
        puts("frame");
        fflush(stdout);
        auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(input, &QSocketNotifier::activated, window, [input, window] {
            input->setEnabled(false);
            window->showMinimized();
        });
    }
};

void install()
{
    qunsetenv("LD_PRELOAD");
    QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
