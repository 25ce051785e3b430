#pragma once

#include "guide/filter/FilterRows.h"
#include "platform/controls/Label.h"

/// A plain choice: a department, a city or a hospital.
class OfficeStaffFilterRightCell : public Label {
public:
    explicit OfficeStaffFilterRightCell(const Frame& frame);

    void setData(const FilterRow& row, bool marked);
};

/// A group of choices: grey, until it is marked and joins the white list beside it.
class OfficeStaffFilterLeftCell : public OfficeStaffFilterRightCell {
public:
    explicit OfficeStaffFilterLeftCell(const Frame& frame);

    void setData(const FilterRow& row, bool marked);

private:
    View* const imgLeft;
};
