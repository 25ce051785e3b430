#pragma once

#include "platform/scroll/ScrollView.h"
#include "ui/bars/ZVSectionView.h"

/// One full-width page for each button of a section bar; a tap on the bar or a swipe moves both.
///
///     const Frame page(0, 0, Screen::Width, Screen::Height - TabsHeight);
///     auto* pages = scrollView->add<PageScrollView>(
///         page.translated(0, tabs->bottom()), tabs,
///         QList<View*>{embed(new UQGHTimeSelectVC, page), embed(new UQGHBookingListVC, page),
///                      embed(new UQGHExperienceVC(department), page)});
///     pages->onChangeIndex = {this, [this](int previous, int current) { ... }};
class PageScrollView : public View {
public:
    /// Takes the views over, each at its own size, and shows the first. The bar has its buttons already.
    PageScrollView(const Frame& frame, ZVSectionView* bar, const QList<View*>& views);

    int currentIndex() const { return current; }
    /// Moves to a tab as a tap on its button would; the bar follows without reporting.
    void setPageIndex(int index, bool animated = true);
    /// Shows a tab at once, unreported.
    void reloadByAtIndex(int index);
    /// Forgets the chosen tab: the next change reports -1 as the previous one.
    void clean() { current = -1; }
    /// Moves the bar into this view's top left corner, over the pages.
    void layoutButtons();

    ScrollView* const page_scroll_view;

    /// The tab has changed, by tap or by swipe: the previous index and the current one.
    Callback<int, int> onChangeIndex;
    /// After onChangeIndex, unless the change was a swipe.
    Callback<int> onButtonPressed;

private:
    bool hasTab(int index) const { return bar && bar->getButtonArray().value(index); }
    void changeButton(int index);

    QPointer<ZVSectionView> bar;
    int current = 0;
};
