#include "booking/search/UqHealthGHSearchHospitalView.h"

#include "api/BookingCalls.h"
#include "booking/hospitals/UQGHHospitalCell.h"

namespace {
constexpr int PageSize = 15;
/// A little taller than the cell, which leaves a gap between results.
constexpr qreal ResultRowHeight = 68;
} // namespace

UqHealthGHSearchHospitalView::UqHealthGHSearchHospitalView(const Frame& frame)
    : HospitalPagesView(frame, PageSize, "抱歉，暂无相关结果哦")
{
    m_tableView->rowHeight = ResultRowHeight;
    m_tableView->bind<UQGHHospitalCell>(
        hospitals.items(),
        [this](UQGHHospitalCell& cell, const UQGHHospitalListModel& hospital) {
            cell.updateByData(hospital, searchKey);
        },
        {this, [](const UQGHHospitalListModel& hospital) { openBookingHospital(hospital); }});
}

void UqHealthGHSearchHospitalView::refreshView(const QString& keyword)
{
    searchKey = keyword;
    hospitals.restart();
}

void UqHealthGHSearchHospitalView::requestHospital(const PageRequest& page,
                                                   OnRecords<UQGHHospitalListModel> success, OnError failure)
{
    UQHTTPRequest::getGHHospitallistByKey(searchKey, page.size, page.number, success, failure);
}
