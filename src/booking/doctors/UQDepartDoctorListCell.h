#pragma once

#include "models/DoctorRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A doctor in a list: photo, name, title, visiting time, speciality and whether there are slots.
class UQDepartDoctorListCell : public View {
public:
    static constexpr qreal Height = 94;

    explicit UQDepartDoctorListCell(const Frame& frame);

    void updateViewByData(const UQDepartmentDoctorModel& doctor);

private:
    ImageView* photo;
    Label* nameLabel;
    Label* postLabel;
    ImageView* doctStatusImage;
    Label* visitTimeLabel;
    Label* skillLabel;
};
