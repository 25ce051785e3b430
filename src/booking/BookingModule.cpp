#include "booking/BookingModule.h"

#include "booking/BookingPictures.h"
#include "booking/confirm/UQGHBookingSuccessVC.h"
#include "booking/confirm/UQGHConfirmBookingVC.h"
#include "booking/departments/UQGHChooseDepartmentVC.h"
#include "booking/doctor/UQGHNewVC.h"
#include "booking/doctors/UQGHDepartmentDoctorVC.h"
#include "booking/mine/UQGHBookingDetailVC.h"
#include "booking/mine/UQMySubcribeListViewController.h"

void registerBookingModule()
{
    registerBookingPictures();
    routes::add<routes::BookingDepartments, UQGHChooseDepartmentVC>();
    routes::add<routes::DepartmentDoctors, UQGHDepartmentDoctorVC>();
    routes::add<routes::Doctor, UQGHNewVC>();
    routes::add<routes::ConfirmBooking, UQGHConfirmBookingVC>();
    routes::add<routes::BookingSuccess, UQGHBookingSuccessVC>();
    routes::add<routes::MyBookings, UQMySubcribeListViewController>();
    routes::add<routes::BookingDetail, UQGHBookingDetailVC>();
}
