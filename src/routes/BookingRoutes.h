#pragma once

#include "models/UQGHBookingModel.h"
#include "routes/Routes.h"

class CityChoice;

namespace routes {

/// UQGHHospitalListVC: the hospitals that take bookings.
struct BookingHospitals {};

/// UQSelectCityVC: the cities that have such hospitals, to be presented.
struct BookingCity {
    /// The opener's cities, which also hear of the user's choice.
    std::shared_ptr<CityChoice> choice;
};

/// UqHealthGHSearchHospitalVC: the booking hospitals found for a keyword.
struct BookingHospitalResults {
    QString searchKey;
};

/// UQGHChooseDepartmentVC: one hospital's departments.
struct BookingDepartments {
    QString station_id;
};

/// UQGHDepartmentDoctorVC: one department's doctors.
struct DepartmentDoctors {
    QString departMentId;
    QString title;
    /// Handed on along the road, so that the booking links to its own hospital's queue.
    QString stationId;
};

/// UQGHNewVC: a doctor's introduction, slots and reviews.
struct Doctor {
    enum class Segment { Introduction, Booking, Reviews };

    QString doctorId;
    QString name;
    QString departmentId;
    QString departmentName;
    Segment type = Segment::Introduction;
    /// Empty unless the user came by way of the hospital's departments.
    QString stationId;
};

/// UQGHConfirmBookingVC: who is to have a slot.
struct ConfirmBooking {
    UQGHBookingInputModel model;
    QString stationId;
    Action bookSuccessBlock;
};

/// UQGHBookingSuccessVC.
struct BookingSuccess {
    /// The new booking's id.
    QString Nid;
    QString stationId;
};

/// UQMySubcribeListViewController.
struct MyBookings {};

/// UQGHBookingDetailVC.
struct BookingDetail {
    QString reservationId;
    /// The server has accepted a cancellation: the booking's id, and the reply's code.
    Callback<const QString&, const QString&> changeCancelStatusBlock;
};

/// UQGHBookingVC: the doctor page as three tabs, with sample contents.
struct DoctorTabs {
    /// The department whose doctors the experience tab lists.
    QString departmentId;
    QString departmentName;
};

/// UQAccompanyVC.
struct AccompanyBookings {};

/// UQGH12320LoginVC.
struct HotlineLogin {};

} // namespace routes
