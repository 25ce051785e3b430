/// A hot examination item's name, in an outline.
#pragma once

#include "models/HealthSearchRecords.h"
#include "platform/controls/Button.h"

/// The name of a hot item in a blue outline.
class UQMLHotItemsCell : public Button {
public:
    UQMLHotItemsCell(const Frame& frame, const UQSearchKeyModel& item);
};

/// "热门项目": at most six examinations in three columns.
class UQMLHotItemsView : public View {
public:
    explicit UQMLHotItemsView(const Frame& frame);

    void fillViewWithValue(const QList<UQSearchKeyModel>& items);

    Callback<const UQSearchKeyModel& /*item*/> onSelect;

private:
    View* grid;
};
