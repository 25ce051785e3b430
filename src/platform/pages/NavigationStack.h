#pragma once

#include "platform/pages/Page.h"

/// Pages on top of one another. The stack changes at once; only the slide takes time.
/// It owns its pages and deletes those that leave it.
class NavigationStack : public Page {
public:
    static constexpr Duration SlideDuration = 300ms;

    explicit NavigationStack(Page* root);

    /// From the bottom to the top.
    const QList<Page*>& pages() const { return stack; }
    Page* topPage() const { return stack.last(); }
    int count() const { return int(stack.size()); }

    /// The lowest page of a class, or none.
    template <class T>
    T* find() const
    {
        for (Page* page : stack)
            if (auto* found = dynamic_cast<T*>(page))
                return found;
        return nullptr;
    }

    void push(Page* page, bool animated = true);
    /// The root stays.
    void pop(bool animated = true);
    void popTo(Page* page, bool animated = true);
    void popToRoot(bool animated = true) { popTo(stack.first(), animated); }
    /// Rewrites the stack; an empty list is refused.
    void setPages(const QList<Page*>& pages, bool animated = true);

    void goBack() override;
    Page* visiblePage() override { return topPage()->visiblePage(); }

    bool interceptsDrag(const Drag& drag) const override;
    void dragBegan(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;
    void dragEnded(const Drag& drag) override;

protected:
    /// A page has come to rest on top.
    virtual void didShowPage(Page* /*page*/) {}

    void viewDidLoad() override;
    void layoutSubviews() override;
    QList<Page*> childPages() const override { return stack; }
    QList<Page*> shownChildPages() const override;
    void removeChildPage(Page* child, bool animated) override;

private:
    void adoptPage(Page* page);
    void showTop(bool animated);
    void beginSlide(Page* lower, Page* upper);
    void slideTo(qreal covered);
    void endSlide();

    QList<Page*> stack;
    QList<Page*> leaving;
    Page* displayed = nullptr;
    bool changing = false;

    Animation slide;
    QPointer<Page> lowerPage;
    QPointer<Page> upperPage;
    View* shade = nullptr;
    View* touchGuard = nullptr;
    qreal coveredShare = 1;
    bool draggingBack = false;
};
