#pragma once

#include "platform/controls/Button.h"
#include "records/reports/ReportPatientRecord.h"
#include "records/reports/ZVFilterModel.h"

/// Asks for a patient's name and clinic number, and offers the three patients last asked about.
class ZVFilterView : public View {
public:
    using Patient = ReportPatient;

    explicit ZVFilterView(const Frame& frame, const ZVFilterModel& nameRow = {"姓名", "请输入就诊人姓名"},
                          const ZVFilterModel& numberRow = {"门诊号", "请输入门诊号"});

    Callback<const Patient&> filterSearch;

    /// The newest first.
    static QList<Patient> getArrayToLocal();
    static void saveToLocal(const Patient& patient);
    static QString getLastCid() { return getArrayToLocal().value(0).cid; }

private:
    void setDropDownOpen(bool open);
    void fillDropDown();
    void searchBtnClick();

    TextField* nameField;
    TextField* numberField;
    Button* dropDownButton;
    View* dropDown;
    View* lowerRows;
};
