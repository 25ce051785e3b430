#pragma once

#include "models/MedicationRecords.h"
#include "reminders/form/PlanRow.h"
#include "ui/page/ZVSuperViewController.h"

class ScrollView;
class TextField;

/// The form of a medication plan: drug, frequency and times, end date, ring and vibration.
class PlanFormPage : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

    /// Builds the rows afresh from `medicinalModel`.
    void setupDatas();
    PlanRow* addRow(const QString& title);
    void beginSection();
    /// A field that keeps the plan's drug name.
    TextField* addNameField(PlanRow& row, qreal right, Qt::Alignment align);

    /// The sections above the frequency, the drug's among them.
    virtual void addLeadingRows() = 0;
    virtual void didSave() = 0;

    UQMedicinalModel medicinalModel;

private:
    void addTimeRows();
    void addEndDateRow();
    void addSwitchRow(const QString& title, bool UQMedicinalModel::*setting);

    void chooseFrequency();
    void showChooseFrequency();
    void chooseTime(int index);
    void chooseEndDate();
    void setEndDate(const QString& day);
    void onSave();
    void submit();

    ScrollView* tableView = nullptr;
    View* rows = nullptr;
    std::optional<QList<UQMRFrequencyModel>> allTimes;
    /// The entry of `allTimes` that was chosen here; it keeps the times as they are edited.
    std::optional<int> chosenEntry;
};
