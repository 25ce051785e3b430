// Preloaded into an unchanged Qt program. It prints a line once the first frame has been painted and
// flushed, and minimises the window when a line comes on standard input.

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <unistd.h>

namespace {

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            QWidget* window = static_cast<QWidget*>(watched)->window();
            // Queued, so it runs after the whole frame that this event begins.
            QMetaObject::invokeMethod(this, [this, window] { framePainted(window); }, Qt::QueuedConnection);
        }
        return false;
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
