/// An examination reminder's card.
#pragma once

#include "api/ExaminationCalls.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Switch.h"
#include "records/RemindTimePicker.h"

/// A reminder's card: its time and switch or, expanded, wheels to change the time.
class UQMLRemindManageCell : public View {
public:
    static constexpr qreal CollapsedHeight = 57;
    static constexpr qreal ExpandedHeight = 285;

    explicit UQMLRemindManageCell(const Frame& frame);

    void fillCellWithValue(const UQExamineRemindModel& reminder, bool isExpanded);

    Callback<bool> didSwitched;
    Callback<const QDateTime&> didFinishChanged;
    Action didRemove;

protected:
    void layoutSubviews() override { card->setFrame(bounds().adjusted(3, 4, -3, 0)); }

private:
    void layoutEditor();

    View* card;
    Label* nameLabel;
    Label* timeLabel;
    Switch* remindSwitch;
    View* editor = nullptr;
    RemindTimePicker* datePicker = nullptr;
    std::optional<int> editedId;
};
