#include "booking/tabs/DoctorTabPages.h"

#include "booking/BookingLook.h"
#include "booking/doctor/UQGHBookingCell.h"
#include "booking/reviews/UQReviewDoctorListView.h"
#include "booking/tabs/SampleIntroduction.h"
#include "ui/Theme.h"

namespace {
constexpr int PlaceholderDays = 4;
constexpr qreal SectionGap = 14;
constexpr qreal HeadingLeft = 40;
constexpr qreal HeadingHeight = 20;
constexpr qreal RuleTop = 26;
constexpr qreal BodyTop = 34;
constexpr qreal BodyInset = 20;
} // namespace

void DoctorTabPage::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    navgationView->hide();
}

void UQGHTimeSelectVC::viewDidLoad()
{
    DoctorTabPage::viewDidLoad();
    scrollView = add<ScrollView>(bounds().adjusted(0, 0, 0, -DoctorTabsHeaderHeight));
    const qreal middle = addSection(SectionGap, "擅长", SampleIntroduction::Speciality);
    scrollView->setContentHeight(addSection(middle + SectionGap, "介绍", SampleIntroduction::History));
    scrollView->didScroll.connect(
        {this, [this] { ScrollViewDidMove.post(scrollView->contentOffset().y()); }});
}

qreal UQGHTimeSelectVC::addSection(qreal top, const QString& heading, const QString& text)
{
    scrollView->add<Label>({HeadingLeft, top, 44, HeadingHeight}, heading,
                           TextStyle{.size = Theme::BodySize});
    BookingLook::addLine(scrollView, top + RuleTop, BookingLook::ListBackground);
    auto* body = scrollView->add<Label>({BodyInset, top + BodyTop, Screen::Width - 2 * BodyInset, 0}, text,
                                        TextStyle{.size = Theme::BodySize, .lines = 0});
    body->fitHeight();
    return body->bottom();
}

void UQGHTimeSelectVC::scrollViewByPageControlPage(int page)
{
    loadViewIfNeeded();
    scrollView->setContentOffset({0, page * Screen::BelowNavBar.height()}, true);
}

UQGHBookingListView::UQGHBookingListView(const Frame& frame)
    : ZVViewWithPullRefresh(frame), arrayData(PlaceholderDays)
{
    m_tableView->showsSeparators = false;
    m_tableView->heightFor = [this](RowIndex index) {
        return UQGHBookingCell::CollapsedHeight + UQGHBookingCell::gridHeight(arrayData[index.row]);
    };
    m_tableView->bind<UQGHBookingCell>(arrayData, &UQGHBookingCell::updateByData);
    m_tableView->didScroll.connect(
        {this, [this] {
             ScrollViewDidMove.post(std::min(m_tableView->contentOffset().y(), DoctorTabsHeaderHeight));
         }});
}

void UQGHBookingListVC::viewDidLoad()
{
    DoctorTabPage::viewDidLoad();
    add<UQGHBookingListView>(bounds());
}

void UQGHExperienceVC::viewDidLoad()
{
    DoctorTabPage::viewDidLoad();
    // This list does not move the header away, so it ends where the screen does.
    add<UQReviewDoctorListView>(bounds().adjusted(0, 0, 0, -DoctorTabsHeaderHeight), department)->firstload();
}
