#include "ui/carousels/TopBanner.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/PageDots.h"
#include "ui/carousels/ZVHomeBannerViewCell.h"

TopBanner::TopBanner(const Frame& frame, qreal dotsDrop)
    : View(frame), topBanner_scroll_view(add<cycleScrollView>({0, 0, Screen::Width, CarouselHeight}))
{
    setBackgroundColor(Qt::white);
    PageDots* dots = topBanner_scroll_view->page_control;
    const qreal usualTop = dots->top();
    topBanner_scroll_view->loadDefaultData();
    dots->setTop(usualTop + dotsDrop);

    topBanner_scroll_view->onSelect = {this, [this](int index) {
                                           if (index >= pageCount)
                                               return;
                                           Analytics::event("sydhdrkdj", "首页大活动入口点击量");
                                           openPage(index);
                                       }};
    showPages(0);
}

void TopBanner::showPages(int count)
{
    pageCount = count;
    topBanner_scroll_view->reload(std::max(count, 1), [this](const Frame& frame, int index) {
        auto* page = new ZVHomeBannerViewCell(frame);
        if (index < pageCount)
            fillPage(*page, index);
        else
            page->setPicture("uqhomebottom");
        return page;
    });
}
