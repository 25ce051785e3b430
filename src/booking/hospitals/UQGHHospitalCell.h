/// A booking hospital's row: logo, name and grade.
#pragma once

#include "models/UQGHHospitalListModel.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A hospital's logo, name and grade.
class UQGHHospitalCell : public View {
public:
    static constexpr qreal Height = 66;

    explicit UQGHHospitalCell(const Frame& frame);

    /// Marks the first occurrence of the search key in the name.
    void updateByData(const UQGHHospitalListModel& hospital, const QString& searchKey = {});

private:
    ImageView* const iconIv;
    Label* const hospitalNameLabel;
    Label* const gradeLabel;
};
