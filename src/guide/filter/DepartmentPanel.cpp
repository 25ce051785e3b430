#include "guide/filter/DepartmentPanel.h"

#include "guide/directory/OfficeStaffRequest.h"

namespace {

QList<FilterRow> departmentsFrom(const QJsonValue& result)
{
    return filterRowsFrom(result, "dept_id", "dept_name");
}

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

void DepartmentPanel::showGroups(const QJsonValue& result)
{
    groups.rows = departmentsFrom(result);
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
    const auto loaded = [this](const QJsonValue& result) {
        stopLoading();
        choices.rows = departmentsFrom(result);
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
