#pragma once

#include "models/HospitalChannelRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A hospital's logo, name and description.
class UQHospitalViewCell : public View {
public:
    static constexpr qreal Height = 68;

    explicit UQHospitalViewCell(const Frame& frame);

    /// The first place of the keyword in the name is coloured.
    void updateByData(const UQHOspitalInfoNewModel& hospital, const QString& keyWord = {});

private:
    ImageView* const iconIv;
    Label* const hospitalNameLabel;
    Label* const hospitalcontentLabel;
};
