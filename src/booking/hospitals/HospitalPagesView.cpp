#include "booking/hospitals/HospitalPagesView.h"

#include "routes/BookingRoutes.h"
#include "services/PageJumps.h"
#include "ui/overlays/UQLoadFailseView.h"

namespace {
enum NativeId { OwnWebPage = 0, Departments = 1 };
}

void openBookingHospital(const UQGHHospitalListModel& hospital)
{
    if (hospital.native_id == Departments)
        routes::push(routes::BookingDepartments{hospital.station_id});
    else if (hospital.native_id == OwnWebPage)
        PublicConfig::jumpWebViewTitleName(hospital.h5_url, hospital.name, true);
}

HospitalPagesView::HospitalPagesView(const Frame& frame, int pageSize, const QString& emptyText)
    : ZVViewWithPullRefresh(frame)
{
    m_tableView->showsSeparators = false;
    hospitals.attach(body,
                     {.paging = {.pageSize = pageSize, .end = ListEnd::ShortPage},
                      .emptyText = emptyText,
                      .showsFailedView = false,
                      .toast = FailureToast::Never},
                     [this](const PageLoad<UQGHHospitalListModel>& page) { ask(page); });
    hospitals.onFailed = {this, [this](const RequestError& error) {
                              failure = UQLoadFailseView::textFor(error);
                              requestFailed();
                          }};
    body.show(&hospitals);
}

void HospitalPagesView::ask(const PageLoad<UQGHHospitalListModel>& page)
{
    clearFilaseView();
    askedForFirst = page.isFirst;
    requestHospital(page, page.success, page.failure);
}

void HospitalPagesView::requestFailed()
{
    // Only the table: whatever stands above it, such as the filters, can still be changed first.
    loadFilaseView(this, m_tableView->frame(), failure);
}

void HospitalPagesView::reLoadView()
{
    if (askedForFirst)
        hospitals.refresh();
    else
        hospitals.fetchMore();
}
