#pragma once

#include "platform/controls/PageDots.h"
#include "platform/scroll/ScrollView.h"
#include "platform/view/OnScreenTimer.h"

#include <array>

/// Pages that loop endlessly in both directions and turn by themselves while on screen: the base of
/// cycleScrollView and MCScrollView. Only the current page and its two neighbours exist at a time.
class Carousel : public View {
public:
    /// Makes a new page; the carousel owns and places it. The frame has the size of a page.
    using PageMaker = std::function<View*(const Frame& frame, int index)>;

    int count() const { return pageCount; }
    int currentIndex() const { return current; }

    ScrollView* const scroll_view;
    PageDots* const page_control;

    /// The page of this index, counted from 0, was tapped. One without a name answers to "横幅1", "横幅2"...
    Callback<int> onSelect;
    /// The page of this index has become the current one.
    Callback<int> onMove;

protected:
    Carousel(const Frame& frame, Duration period);

    /// Replaces the pages and shows the first.
    void setPages(int count, PageMaker maker);
    /// The pages that exist now.
    QList<View*> pages() const;
    /// Empties the carousel and leaves it to the caller to remove the pages.
    QList<View*> releasePages();

    void startTurning(Duration firstDelay);
    void stopTurning();
    bool isTurning() const { return turning; }

    virtual void currentPageChanged() {}
    void layoutSubviews() override;

private:
    enum Slot { Previous, Current, Next };

    bool loops() const { return pageCount > 1; }
    int wrapped(int index) const { return (index + pageCount) % pageCount; }
    qreal pageWidth() const { return scroll_view->frame().width(); }
    View* makePage(int index);
    void placePages();
    void showCurrentPage();
    void recentre();
    void scheduleTurn(Duration delay);

    const Duration period;
    PageMaker pageMaker;
    std::array<View*, 3> ring{};
    int pageCount = 0;
    int current = 0;
    bool turning = false;
    OnScreenTimer timer{*this};
};
