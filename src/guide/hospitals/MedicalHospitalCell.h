#pragma once

#include "models/GuideHospitalRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A guide hospital's name, city and grade.
class MedicalHospitalCell : public View {
public:
    static constexpr qreal Height = 72;

    explicit MedicalHospitalCell(const Frame& frame);

    void setData(const MedicalGuideHospitalCommModel& hospital);

protected:
    Label* const lblTitle;

private:
    Label* const lblDesc;
};

/// The same with a badge for a hospital that the user is in, or was in lately.
class MedicalCurrentHospitalCell : public MedicalHospitalCell {
public:
    explicit MedicalCurrentHospitalCell(const Frame& frame);

    void setShowStatus(HospitalRelation relation);

private:
    ImageView* const imgHospital;
};

/// The title over a section of those rows.
class MedicalHospitalHeaderView : public Label {
public:
    static constexpr qreal Height = 35;

    explicit MedicalHospitalHeaderView(const Frame& frame);
};
