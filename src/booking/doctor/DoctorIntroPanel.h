#pragma once

#include "models/DoctorRecords.h"
#include "platform/pictures/Picture.h"
#include "platform/view/View.h"

/// What a doctor is good at, and their introduction. It takes the height of its texts.
class DoctorIntroPanel : public View {
public:
    explicit DoctorIntroPanel(const Frame& frame);

    void showDoctor(const UQGHDoctorDesModel& doctor);

private:
    /// Returns the section's bottom.
    qreal addSection(qreal top, const Picture& icon, const QString& heading, const QString& text);
};
