#pragma once

#include "platform/view/View.h"

#include <typeindex>

class NavigationStack;

/// A screenful. It builds its contents on first use and hears when it comes and goes.
///
/// In order: viewDidLoad (once), then viewWillAppear, viewDidAppear, viewWillDisappear, viewDidDisappear
/// any number of times, and didLeaveStack (once), after which the page is deleted.
class Page : public View {
public:
    Page();

    bool isViewLoaded() const { return loaded; }
    void loadViewIfNeeded();
    /// True from viewWillAppear until viewWillDisappear.
    bool isShown() const { return state == State::Appearing || state == State::Appeared; }

    /// The nearest stack around this page; none before it is pushed and after it has left.
    NavigationStack* navigationController() const;
    Page* parentPage() const { return container; }

    /// Takes this page off its stack, or dismisses it when it is presented, or removes it when it is
    /// embedded. Does nothing the second time, so it never closes another page.
    void close(bool animated = true);

    /// Shows a page inside this one, in `host` when given. It appears and disappears with this page.
    template <class T>
    T* embed(T* child, const Frame& frame, View* host = nullptr)
    {
        embedPage(child, frame, host);
        return child;
    }

    /// What Escape does; pages that confirm or tidy up before leaving override it.
    virtual void goBack() { close(); }
    /// Whether a drag from the left edge may close this page.
    virtual bool allowsBackGesture() const { return true; }
    /// The innermost page that is showing: containers answer for their current child.
    virtual Page* visiblePage() { return this; }

    /// The route this page was opened by, or void.
    std::type_index route = typeid(void);

    /// Told as the page begins to disappear: under another page, with its tab, or leaving for good.
    Signal<> disappearing;

    // For containers. Repeated calls are ignored, and a missing half is made up for.
    void beginAppearance(bool appearing);
    void endAppearance();
    void joinContainer(Page* parent) { container = parent; }
    /// Tells the page and its children that they have left, and deletes it soon.
    void leaveContainer();

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}
    /// The page is gone for good, by whatever way: back button, edge drag, or a rewritten stack.
    virtual void didLeaveStack() {}

    /// Every page that this one holds, and those of them that appear when it does.
    virtual QList<Page*> childPages() const;
    virtual QList<Page*> shownChildPages() const { return childPages(); }
    virtual void removeChildPage(Page* child, bool animated);

    /// Brings a newly shown child to the state that this page is in.
    void matchAppearance(Page* child) const;

private:
    enum class State { Disappeared, Appearing, Appeared, Disappearing };

    void embedPage(Page* child, const Frame& frame, View* host);
    void tellLeft();

    State state = State::Disappeared;
    bool loaded = false;
    bool hasLeft = false;
    QPointer<Page> container;
    QList<QPointer<Page>> embedded;
};
