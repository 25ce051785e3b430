#pragma once

#include "models/GuideHospitalRecords.h"

struct CityGuideSection {
    /// Empty over the hospital that the user is in, and on a page with nothing to show.
    QString title;
    /// With none, one row says that the city has no guides.
    QList<MedicalGuideHospitalCommModel> hospitals;
};

/// The viewed hospitals or else the user's own, then the city's. There is always a section.
QList<CityGuideSection> sectionsOf(const MedicalGuideHospitalModel& city);
