#include "booking/doctors/UQDepartDoctorListView.h"

#include "api/BookingCalls.h"
#include "booking/doctors/UQDepartDoctorListCell.h"
#include "ui/Theme.h"

UQDepartDoctorListView::UQDepartDoctorListView(const Frame& frame,
                                               const routes::DepartmentDoctors& department,
                                               routes::Doctor::Segment segment)
    : ZVViewWithPullRefresh(frame), department(department), segment(segment)
{
    m_tableView->setBackgroundColor(Theme::Background);
    m_tableView->showsSeparators = false;
    m_tableView->rowHeight = UQDepartDoctorListCell::Height;
    m_tableView->bind<UQDepartDoctorListCell>(doctors.items(), &UQDepartDoctorListCell::updateViewByData,
                                              {this, &UQDepartDoctorListView::openDoctor});
    // Only a short first page shows that there is no more; a short later page still asks for the next.
    doctors.attach(body, {.paging = {.end = ListEnd::ShortFirstPage}, .showsFailedView = false},
                   [code = department.departMentId](const PageLoad<UQDepartmentDoctorModel>& page) {
                       HTTPRequest::GH_depDoctorList(code, page.number, page.size, page.success,
                                                     page.failure);
                   });
    body.show(&doctors);
}

void UQDepartDoctorListView::openDoctor(const UQDepartmentDoctorModel& doctor)
{
    routes::push(routes::Doctor{.doctorId = doctor.DoctorId,
                                .name = doctor.DoctorName,
                                .departmentId = department.departMentId,
                                .departmentName = department.title,
                                .type = segment,
                                .stationId = department.stationId});
}
