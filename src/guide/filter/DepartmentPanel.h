#pragma once

#include "guide/filter/OfficeStaffFilterController.h"

/// The catalogue's groups, and the departments of the marked one.
class DepartmentPanel : public OfficeStaffFilterController {
public:
    DepartmentPanel(const Frame& frame, OfficeStaffModel& record)
        : OfficeStaffFilterController(frame, record, Columns::GroupsAndChoices)
    {
    }

    void willOpen() override;

protected:
    void groupChanged() override;
    void write(const FilterRow& department) override;

private:
    void showGroups(const QList<FilterRow>& rows);
};
