#pragma once

#include "models/DoctorRecords.h"
#include "routes/BookingRoutes.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// A department's doctors, ten at a time. A row opens the doctor's page on the given segment.
class UQDepartDoctorListView : public ZVViewWithPullRefresh {
public:
    UQDepartDoctorListView(const Frame& frame, const routes::DepartmentDoctors& department,
                           routes::Doctor::Segment segment = routes::Doctor::Segment::Booking);

    void firstload() { doctors.refresh(); }

private:
    void openDoctor(const UQDepartmentDoctorModel& doctor);

    const routes::DepartmentDoctors department;
    const routes::Doctor::Segment segment;
    PagedList<UQDepartmentDoctorModel> doctors;
};
