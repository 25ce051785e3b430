#pragma once

#include "models/GuideHospitalRecords.h"
#include "routes/Routes.h"

#include <optional>

namespace routes {

/// MedicalGuideController: the hospitals of a city that have a guide.
struct CityGuide {
    /// What the look-up by position found, when the opener has it.
    std::optional<MedicalGuideHospitalModel> myData;
};

/// MedicalGuideHomeController: one hospital's guide.
struct HospitalGuide {
    QString stationId;
    /// The guide has loaded.
    Action didEnter;
};

/// OfficeStaffControllerViewController.
struct DoctorDirectory {};

/// OfficeStaffGoodController: the hospitals that are well reviewed nationwide for a department.
struct WellReviewedHospitals {
    struct Hospital {
        QString stationId;
        QString name;
        /// What this hospital calls the department.
        QString deptName;
    };

    QString deptId;
    QString deptName;
    Callback<const Hospital&> GoodHospitalDeptSelect;
};

/// UQHospitalVC.
struct HospitalChannel {};

/// UQHealthServicesVC.
struct HealthServices {};

/// UQReviewDoctorVC: the form for reviewing the doctor of a booking.
struct ReviewDoctor {
    QString yuyueId;
    QString docCode;
    QString docName;
    QString deptCode;
    QString deptName;
    QString title;
    /// The server has accepted the review.
    Action didReview;
};

} // namespace routes
