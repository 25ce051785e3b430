#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQGHHospitalListVC: the hospitals that take bookings.
struct BookingHospitals {};

/// UQGHChooseDepartmentVC: one hospital's departments.
struct BookingDepartments {
    QString station_id;
};

/// UQGHNewVC: a doctor's introduction, slots and reviews.
struct Doctor {
    enum class Segment { Introduction, Booking, Reviews };

    QString doctorId;
    QString name;
    QString departmentId;
    QString departmentName;
    Segment type = Segment::Introduction;
};

/// UQMySubcribeListViewController.
struct MyBookings {};

/// UQGHBookingDetailVC.
struct BookingDetail {
    QString reservationId;
};

} // namespace routes
