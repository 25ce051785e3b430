/// One dose of a medication plan, with its punch button.
#pragma once

#include "models/MedicationRecords.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// One dose, with its punch button or its tick.
class UQMRMainCell : public View {
public:
    UQMRMainCell(const Frame& frame, const QColor& textColor, Callback<int /*doseId*/> signedFromCell);

    void fillCellWithValue(const UQMedicinalPunchModel& dose, QDate day);

private:
    int doseId = 0;
    Label* textLabel;
    Button* signButton;
    ImageView* signedLabel;
};
