#include "home/department/UQDepartmentSelectVC.h"

#include "Common/shell/Application.h"
#include "Common/shell/Home.h"
#include "api/DepartmentCalls.h"
#include "home/department/UQDepartmentCell.h"
#include "platform/scroll/ListView.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal GroupsWidth = 150;

qsizetype indexOf(const QList<UQDeptModel>& departments, const QString& id)
{
    const auto found = std::ranges::find(departments, id, &UQDeptModel::dept_id);
    return found == departments.end() ? -1 : found - departments.begin();
}

/// The last row in sight may be cut off, so it counts as out of sight.
void keepInSight(ListView* list, qsizetype row)
{
    if (row > 0 && (row + 1) * UQDepartmentCell::Height >= list->frame().height())
        list->scrollToRow({0, int(row)}, ListView::Position::Start, false);
}

} // namespace

UQDepartmentSelectVC::UQDepartmentSelectVC(const routes::ChooseFollowedDepartment& route) : opening(route)
{
    setCurrentTitle("选择科室");
    // On a first run the stored department is only the server's default, not the user's choice.
    if (const auto followed = followedDepartment(); followed && !route.isRootSouce)
        layoutParent(followed->parent_id, followed->dept_id);
}

void UQDepartmentSelectVC::layoutParent(const QString& groupId, const QString& departmentId)
{
    parendId = groupId;
    childId = departmentId;
}

void UQDepartmentSelectVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    requestParentDatasouce();
}

void UQDepartmentSelectVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    if (!opening.isRootSouce || shell::home().hideSeleWindow())
        return;
    shell::application().layoutNotificationAndLocation();
    shell::home().showCachePop();
}

void UQDepartmentSelectVC::reLoadView()
{
    clearFilaseView();
    requestParentDatasouce();
}

void UQDepartmentSelectVC::requestParentDatasouce()
{
    showLoadingGif(uqBgView());
    const auto arrived = [this](const QList<UQDeptModel>& groups) {
        hideAllHuds(uqBgView());
        showGroups(groups);
    };
    const auto failed = [this](const RequestError& error) {
        hideAllHuds(uqBgView());
        loadFilaseView(error, uqBgView());
    };
    UQDepartMentRequest::getTwodeptListSuccess({this, arrived}, {this, failed});
}

void UQDepartmentSelectVC::showGroups(const QList<UQDeptModel>& groups)
{
    if (!parentTableView)
        layoutTableView();
    parentDatasouce = groups;
    if (groups.isEmpty())
        return;

    const qsizetype row = std::max<qsizetype>(indexOf(groups, parendId), 0);
    parendId = groups[row].dept_id;
    parentTableView->reloadData();
    keepInSight(parentTableView, row);
    requestChildDatasouce();
}

void UQDepartmentSelectVC::layoutTableView()
{
    const auto addList = [this](qreal x, qreal width) {
        auto* list = uqBgView()->add<ListView>({x, 0, width, Screen::BelowNavBar.height()});
        list->rowHeight = UQDepartmentCell::Height;
        list->showsSeparators = false;
        return list;
    };

    parentTableView = addList(0, GroupsWidth);
    parentTableView->showsScrollIndicator = false;
    parentTableView->setBackgroundColor(Theme::GroupedBackground);
    parentTableView->bind<UQDepartmentCell>(parentDatasouce,
                                            [this](UQDepartmentCell& cell, const UQDeptModel& group) {
                                                cell.updteByTitle(group.dept_name, group.dept_id == parendId,
                                                                  true);
                                            },
                                            {this, &UQDepartmentSelectVC::selectGroup});

    childTableView = addList(GroupsWidth, Screen::Width - GroupsWidth);
    childTableView->bind<UQDepartmentCell>(childDatasouce,
                                           [this](UQDepartmentCell& cell, const UQDeptModel& department) {
                                               cell.updteByTitle(department.dept_name,
                                                                 department.dept_id == childId, false);
                                           },
                                           {this, &UQDepartmentSelectVC::choose});
}

void UQDepartmentSelectVC::selectGroup(const UQDeptModel& group)
{
    parendId = group.dept_id;
    isSelectToDisplay = true;
    parentTableView->reloadData();
    requestChildDatasouce();
}

void UQDepartmentSelectVC::requestChildDatasouce()
{
    hideAllHuds(uqBgView());
    showDepartments();
    if (!childDatasouce.isEmpty())
        return;

    const auto shown = [this, groupId = parendId] {
        if (groupId != parendId)
            return;
        hideAllHuds(uqBgView());
        showDepartments();
    };
    const auto arrived = [this, shown, groupId = parendId](const QList<UQDeptModel>& departments) {
        childDic[groupId] = departments;
        shown();
    };
    showLoadingGif(uqBgView());
    UQDepartMentRequest::getUqdeptList(parendId, {this, arrived}, {this, shown});
}

void UQDepartmentSelectVC::showDepartments()
{
    childDatasouce = childDic.value(parendId);
    childTableView->reloadData();
    childTableView->scrollToTop(false);
    if (!isSelectToDisplay)
        keepInSight(childTableView, indexOf(childDatasouce, childId));
}

void UQDepartmentSelectVC::choose(UQDeptModel department)
{
    department.parent_id = parendId;
    UQDepartMentRequest::submitUqdeptId(department.dept_id, {}, {});
    followDepartment(department);
    opening.selectChangeBlock();

    childId = department.dept_id;
    childTableView->reloadData();
    close();
}
