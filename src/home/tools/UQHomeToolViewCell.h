#pragma once

#include "models/UQHospitalInfoModel.h"
#include "platform/view/View.h"

class Label;

/// A line that greets the user in the name of the hospital they are in, and leads to its page.
class UQHomeToolViewCell : public View {
public:
    static constexpr qreal Height = 36;

    explicit UQHomeToolViewCell(const Frame& frame = {0, 0, Screen::Width, Height});

private:
    void requesthospital_name();
    void showAway();
    void showHospital(const UQHospitalInfoModel& hospital);

    Label* const hospitalPrompt;
    Label* const hospitalPromptEnd;
};
