/// A hot examination item's name, in an outline.
#pragma once

#include "platform/controls/Button.h"

#include <QJsonArray>

/// The name of a hot item in a blue outline.
class UQMLHotItemsCell : public Button {
public:
    UQMLHotItemsCell(const Frame& frame, const QJsonValue& item);
};

/// "热门项目": at most six examinations in three columns.
class UQMLHotItemsView : public View {
public:
    explicit UQMLHotItemsView(const Frame& frame);

    void fillViewWithValue(const QJsonArray& items);

    Callback<const QJsonValue& /*item*/> onSelect;

private:
    View* grid;
};
