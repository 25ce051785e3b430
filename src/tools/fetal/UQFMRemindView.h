#pragma once

#include "models/FetalMovementRecords.h"
#include "platform/controls/Popup.h"

class Label;
class Switch;

/// One reminder: its slot, time and switch.
class UQFMRemindCell : public View {
public:
    explicit UQFMRemindCell(const Frame& frame, const QString& title);
    void fillCellWithTime(const QString& time, bool isOpen);

    /// The switch was turned.
    Callback<bool> onSwitch;

private:
    Label* timeLabel;
    Switch* sw;
};

/// "设置提醒": the three daily reminders to count, each with its time and switch. The panel edits a copy
/// of its own and hands it back on "确定"; saving is the caller's.
class UQFMRemindView : public Popup {
public:
    static UQFMRemindView* showInView(const UQFMRemindModel& settings,
                                      Callback<const UQFMRemindModel&> completion);

    explicit UQFMRemindView(const UQFMRemindModel& settings);

    /// The edited copy.
    const UQFMRemindModel& remindModel() const { return edited; }

    Callback<const UQFMRemindModel&> completion;

private:
    void reloadRows();
    void pickTime(int slot);
    void onDone();

    UQFMRemindModel edited;
    QList<UQFMRemindCell*> rows;
};
