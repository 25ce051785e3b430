#include "booking/tabs/UQGHBookingVC.h"

#include "booking/BookingLook.h"
#include "booking/doctor/UQGHDoctorTopView.h"
#include "booking/tabs/DoctorTabPages.h"
#include "platform/core/Clock.h"
#include "ui/Theme.h"
#include "ui/bars/PageScrollView.h"

namespace {
constexpr qreal TabsHeight = 45;
constexpr qreal TabWidth = Screen::Width / 3;
constexpr Duration PagesDelay = 500ms;
} // namespace

void UQGHBookingVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    scrollView = add<ScrollView>(Screen::Bounds);
    scrollView->scrollEnabled = false;
    scrollView->add<UQGHDoctorTopView>({0, 0, Screen::Width, DoctorTabsHeaderHeight});
    addPages(createSectionView());
    addSubview(leftButton);
    navgationView->hide();
    scrollViewDidMove(0);
    ScrollViewDidMove.observe({this, &UQGHBookingVC::scrollViewDidMove});
}

ZVSectionView* UQGHBookingVC::createSectionView()
{
    auto* tabs = scrollView->add<ZVSectionView>({0, DoctorTabsHeaderHeight, Screen::Width, TabsHeight});
    tabs->setBackgroundColor(Qt::white);
    tabs->font_size = Theme::CaptionSize;
    tabs->reload(UQGHDoctorTopView::segmentTitles(),
                 {.normal = {.color = Qt::black},
                  .current = {.color = Theme::Blue, .background = "segmentbg_2"},
                  .size = {TabWidth, TabsHeight}});
    for (const qreal x : {TabWidth, 2 * TabWidth})
        tabs->add<Hairline>({x, 13, Hairline::Thickness, TabsHeight - 26}, BookingLook::Caption);
    BookingLook::addLine(tabs, TabsHeight - Hairline::Thickness, BookingLook::Caption);
    return tabs;
}

void UQGHBookingVC::addPages(ZVSectionView* tabs)
{
    // High enough to fill the screen once the header has gone.
    const Frame page(0, 0, Screen::Width, Screen::Height - TabsHeight);
    auto* pages = scrollView->add<PageScrollView>(
        page.translated(0, tabs->bottom()), tabs,
        QList<View*>{embed(new UQGHTimeSelectVC, page), embed(new UQGHBookingListVC, page),
                     embed(new UQGHExperienceVC(department), page)});
    pages->setPageIndex(int(routes::Doctor::Segment::Booking), false);
    pages->page_scroll_view->alwaysBounceHorizontal = true;
    pages->hide();
    Clock::after(PagesDelay, {pages, [pages] { pages->show(); }});
}

void UQGHBookingVC::scrollViewDidMove(qreal offset)
{
    scrollView->setContentOffset({0, std::max(offset, 0.0)});
    leftButton->setPicture(offset > 0 ? "back" : "whiteback");
}
