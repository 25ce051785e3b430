#include "guide/filter/DepartmentPanel.h"

#include "guide/directory/OfficeStaffRequest.h"

namespace {

/// Without an id it is the default department, whose group bears the same name.
std::optional<int> chosenRow(const QList<FilterRow>& rows, const QString& id)
{
    return id.isEmpty() ? rowWith(rows, &FilterRow::name, OfficeStaffRequest::DefaultDepartment)
                        : rowWith(rows, &FilterRow::id, id);
}

} // namespace

void DepartmentPanel::willOpen()
{
    if (groups.rows.isEmpty())
        OfficeStaffRequest::getTwodeptListRequestsuccess({this, &DepartmentPanel::showGroups}, {});
}

void DepartmentPanel::showGroups(const QList<FilterRow>& rows)
{
    groups.rows = rows;
    groups.rows.removeIf([](const FilterRow& group) { return group.name == AnyDepartment; });
    groups.mark.reset();
    choices = {};
    if (!groups.rows.isEmpty()) {
        groups.mark = chosenRow(groups.rows, myOfficeData.parentDeptId).value_or(0);
        groupChanged();
    }
    showMarks();
}

void DepartmentPanel::groupChanged()
{
    const auto loaded = [this](const QList<FilterRow>& departments) {
        stopLoading();
        choices.rows = departments;
        choices.mark = chosenRow(choices.rows, myOfficeData.deptId);
        reloadLists();
    };
    const QObject* request = startLoading();
    OfficeStaffRequest::geUqdeptListRequestparentId(markedGroup().id, {request, loaded},
                                                    showingFailure(request));
}

void DepartmentPanel::write(const FilterRow& department)
{
    myOfficeData.parentDeptId = markedGroup().id;
    myOfficeData.parentDeptName = markedGroup().name;
    myOfficeData.deptId = department.id;
    myOfficeData.deptName = department.name;
}
