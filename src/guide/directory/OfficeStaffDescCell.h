#pragma once

#include "guide/directory/OfficeDoctorModel.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A doctor's portrait, post, place, skills and consulting hours.
class OfficeStaffDescCell : public View {
public:
    explicit OfficeStaffDescCell(const Frame& frame);

    static qreal heightFor(const OfficeDoctorModel& doctor);
    void setData(const OfficeDoctorModel& doctor);

private:
    ImageView* const imgIcon;
    Label* const lblName;
    Label* const lblHospitalAndDept;
    Label* const lblSkill;
    Label* const lblTime;
};
