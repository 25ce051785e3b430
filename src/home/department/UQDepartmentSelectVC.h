#pragma once

#include "models/UQDeptModel.h"
#include "routes/HomeRoutes.h"
#include "ui/page/ZVSuperViewController.h"

#include <QHash>

class ListView;

/// Chooses the followed department: groups on the left, the selected group's departments on the right.
class UQDepartmentSelectVC : public ZVSuperViewController {
public:
    explicit UQDepartmentSelectVC(const routes::ChooseFollowedDepartment& route);

    /// The group to open and the department to mark; call it before the page is built.
    void layoutParent(const QString& groupId, const QString& departmentId);

protected:
    void viewDidLoad() override;
    void viewWillDisappear() override;
    void reLoadView() override;

private:
    void requestParentDatasouce();
    void showGroups(const QList<UQDeptModel>& groups);
    void layoutTableView();
    void selectGroup(const UQDeptModel& group);
    void requestChildDatasouce();
    void showDepartments();
    void choose(UQDeptModel department);

    const routes::ChooseFollowedDepartment opening;
    QString parendId; ///< the selected group
    QString childId;  ///< the department that was followed when the page opened
    /// The user has tapped a group, so no list scrolls by itself any more.
    bool isSelectToDisplay = false;

    QList<UQDeptModel> parentDatasouce;
    QList<UQDeptModel> childDatasouce;
    QHash<QString, QList<UQDeptModel>> childDic; ///< by group
    ListView* parentTableView = nullptr;
    ListView* childTableView = nullptr;
};
