#include "platform/pages/Window.h"

#include "platform/device/LifeCycle.h"
#include "platform/pages/StatusBar.h"
#include "platform/view/Fonts.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

Window* theWindow = nullptr;
constexpr Duration PresentDuration = 300ms;
constexpr Frame BelowScreen = Screen::Bounds.translated(0, Screen::Height);

} // namespace

/// Holds the root page and the pages presented over it; only the last of them is shown.
class Window::Stage : public Page {
public:
    Page* root = nullptr;
    QList<Page*> presented;

    Page* front() const { return presented.isEmpty() ? root : presented.last(); }

    void setRoot(Page* page)
    {
        if (Page* former = std::exchange(root, page))
            former->leaveContainer();
        page->joinContainer(this);
        page->setFrame(bounds());
        addSubview(page)->lower();
        page->loadViewIfNeeded();
        if (front() == page)
            matchAppearance(page);
    }

    void present(Page* page, bool animated)
    {
        const QPointer<Page> covered = front();
        presented << page;
        page->joinContainer(this);
        page->setFrame(animated ? BelowScreen : bounds());
        addSubview(page);
        if (covered)
            covered->beginAppearance(false);
        page->beginAppearance(true);
        moveTo(page, bounds(), animated, {page, [page, covered] {
                                              if (covered)
                                                  covered->endAppearance();
                                              page->endAppearance();
                                          }});
    }

protected:
    QList<Page*> childPages() const override { return {}; }

    void removeChildPage(Page* page, bool animated) override
    {
        if (!presented.removeOne(page))
            return;
        page->joinContainer(nullptr);
        page->beginAppearance(false);
        if (front())
            front()->beginAppearance(true);
        moveTo(page, BelowScreen, animated, {page, [this, page] {
                                                 page->leaveContainer();
                                                 if (front())
                                                     front()->endAppearance();
                                             }});
    }

private:
    static void moveTo(Page* page, const Frame& target, bool animated, const Action& done)
    {
        if (animated)
            return page->animateFrame(target, PresentDuration, done);
        page->setFrame(target);
        done();
    }
};

Window::Window() : View(Screen::Bounds)
{
    theWindow = this;
    Device::followWindow(*this);
    setAttribute(Qt::WA_Moved, false);
    setFixedSize(Screen::Bounds.size().toSize());
    setFont(systemFont(15));
    setBackgroundColor(Qt::white);
    setFocusPolicy(Qt::ClickFocus);
    setFocus();

    stage = addSubview(new Stage);
    stage->beginAppearance(true);
    stage->endAppearance();
    overlayLayer = add<View>(Screen::Bounds);
    overlayLayer->setPassesTouchesThrough(true);
    statusBar = add<StatusBar>({0, 0, Screen::Width, Screen::StatusBarHeight});

    connect(qApp, &QApplication::focusChanged, stage, [this](QWidget*, QWidget* focused) {
        const bool now = focused && focused->testAttribute(Qt::WA_InputMethodEnabled);
        if (std::exchange(editing, now) != now)
            keyboardShown(now);
    });
}

Window::~Window()
{
    // Pages may still ask for the window as they go.
    endEditing();
    delete stage;
    delete overlayLayer;
    theWindow = nullptr;
}

Window& Window::current()
{
    if (!theWindow)
        qFatal("No window exists");
    return *theWindow;
}

bool Window::exists()
{
    return theWindow;
}

Page* Window::rootPage() const
{
    return stage->root;
}

void Window::setRootPage(Page* page)
{
    stage->setRoot(page);
}

void Window::present(Page* page, bool animated)
{
    endEditing();
    stage->present(page, animated);
}

Page* Window::frontPage() const
{
    return stage->front();
}

StatusBarStyle Window::statusBarStyle() const
{
    return statusBar->barStyle();
}

void Window::setStatusBarStyle(StatusBarStyle style)
{
    statusBar->setBarStyle(style);
}

void Window::setStatusBarHidden(bool hidden)
{
    statusBar->setHidden(hidden);
}

void Window::endEditing()
{
    setFocus();
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        goBack();
    else
        View::keyPressEvent(event);
}

void Window::goBack()
{
    const QObjectList layers = overlayLayer->children();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        auto* view = dynamic_cast<View*>(*layer);
        if (!view || !view->isVisible())
            continue;
        // What covers the screen and takes its touches keeps Escape from the pages beneath, too.
        const bool blocks = !view->testAttribute(Qt::WA_TransparentForMouseEvents)
                            && view->hitTest(bounds().center() - view->pos())
                            && view->geometry().contains(rect());
        if (view->handleEscape() || blocks)
            return;
    }
    if (Page* page = frontPage())
        page->goBack();
}
