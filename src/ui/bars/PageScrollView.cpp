#include "ui/bars/PageScrollView.h"

namespace {
/// Where the bar's first tab stands on the page it is laid over.
constexpr QPointF FirstTabOrigin{5, 5};
} // namespace

PageScrollView::PageScrollView(const Frame& frame, ZVSectionView* bar, const QList<View*>& views)
    : View(frame), page_scroll_view(add<ScrollView>(bounds())), bar(bar)
{
    page_scroll_view->setBackgroundColor(Qt::white);
    page_scroll_view->setPaging(true);
    page_scroll_view->setContentWidth(frame.width() * qreal(bar->getButtonArray().size()));
    for (int index = 0; View * view : views)
        page_scroll_view->addSubview(view)->setOrigin({frame.width() * index++, 0});

    bar->setCurrentIndex(0);
    bar->didSelectButton.connect({this, [this](int index) { setPageIndex(index); }});
    page_scroll_view->didComeToRest.connect(
        {this, [this] { changeButton(page_scroll_view->currentPage()); }});
}

void PageScrollView::setPageIndex(int index, bool animated)
{
    if (index == current || !hasTab(index))
        return;
    changeButton(index);
    page_scroll_view->setCurrentPage(current, animated);
    onButtonPressed(current);
}

void PageScrollView::reloadByAtIndex(int index)
{
    if (!hasTab(index))
        return;
    current = index;
    bar->setCurrentIndex(index);
    page_scroll_view->setCurrentPage(index);
}

void PageScrollView::layoutButtons()
{
    if (!bar || !hasTab(0))
        return;
    addSubview(bar.data())->setOrigin(FirstTabOrigin - bar->getButtonArray().first()->frame().topLeft());
    bar->setPassesTouchesThrough(true);
    bar->tilt_view->hide();
}

void PageScrollView::changeButton(int index)
{
    if (index == current || !hasTab(index))
        return;
    const int previous = std::exchange(current, index);
    bar->setCurrentIndex(index);
    onChangeIndex(previous, index);
}
