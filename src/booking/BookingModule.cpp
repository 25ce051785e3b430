#include "booking/BookingModule.h"

#include "booking/BookingPictures.h"
#include "booking/city/UQSelectCityVC.h"
#include "booking/confirm/UQGHBookingSuccessVC.h"
#include "booking/confirm/UQGHConfirmBookingVC.h"
#include "booking/departments/UQGHChooseDepartmentVC.h"
#include "booking/doctor/UQGHNewVC.h"
#include "booking/doctors/UQGHDepartmentDoctorVC.h"
#include "booking/extras/UQAccompanyVC.h"
#include "booking/extras/UQGH12320LoginVC.h"
#include "booking/hospitals/UQGHHospitalListVC.h"
#include "booking/mine/UQGHBookingDetailVC.h"
#include "booking/mine/UQMySubcribeListViewController.h"
#include "booking/reviews/UQReviewDoctorVC.h"
#include "booking/search/UqHealthGHSearchHospitalVC.h"
#include "booking/tabs/UQGHBookingVC.h"

void registerBookingModule()
{
    registerBookingPictures();
    routes::add<routes::BookingHospitals, UQGHHospitalListVC>();
    routes::add<routes::BookingCity, UQSelectCityVC>();
    routes::add<routes::BookingHospitalResults, UqHealthGHSearchHospitalVC>();
    routes::add<routes::BookingDepartments, UQGHChooseDepartmentVC>();
    routes::add<routes::DepartmentDoctors, UQGHDepartmentDoctorVC>();
    routes::add<routes::Doctor, UQGHNewVC>();
    routes::add<routes::ConfirmBooking, UQGHConfirmBookingVC>();
    routes::add<routes::BookingSuccess, UQGHBookingSuccessVC>();
    routes::add<routes::MyBookings, UQMySubcribeListViewController>();
    routes::add<routes::BookingDetail, UQGHBookingDetailVC>();
    routes::add<routes::ReviewDoctor, UQReviewDoctorVC>();
    routes::add<routes::DoctorTabs, UQGHBookingVC>();
    routes::add<routes::AccompanyBookings, UQAccompanyVC>();
    routes::add<routes::HotlineLogin, UQGH12320LoginVC>();
}
