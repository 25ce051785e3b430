#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

struct UQHomeHospitalModel;

/// A hospital's picture and name.
class HospitalListCell : public View {
public:
    static constexpr qreal Height = 79;

    explicit HospitalListCell(const Frame& frame);

    void show(const UQHomeHospitalModel& hospital);

private:
    ImageView* const icon;
    Label* const name;
};
