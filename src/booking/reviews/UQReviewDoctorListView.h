#pragma once

#include "booking/doctors/UQDepartDoctorListView.h"

/// A department's doctors, each leading to what patients have said of them.
class UQReviewDoctorListView : public UQDepartDoctorListView {
public:
    UQReviewDoctorListView(const Frame& frame, const routes::DepartmentDoctors& department)
        : UQDepartDoctorListView(frame, department, routes::Doctor::Segment::Reviews)
    {
    }
};
