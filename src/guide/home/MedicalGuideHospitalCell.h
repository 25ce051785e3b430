#pragma once

#include "guide/MedicalGuideRecords.h"
#include "models/GuideHospitalRecords.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// The card at the top of a hospital's guide. It takes the height that its address needs.
class MedicalGuideHospitalCell : public View {
public:
    explicit MedicalGuideHospitalCell(const Frame& frame);

    void setData(const MedicalGuideHomeHeaderModel& hospital);

    Action onSearch;

private:
    void showAddress(const QString& address);
    void buttonOnClickCall();

    ImageView* const imgTop;
    Label* const lblHospital;
    Button* const btnCall;
    View* const addressView;
    Label* const lblAddress;
    Button* const btnSearch;
    QString numberToDial;
};
