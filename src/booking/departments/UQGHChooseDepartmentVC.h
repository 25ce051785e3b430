/// The booking page that chooses a hospital's department.
#pragma once

#include "models/UQDepartmentModel.h"
#include "platform/scroll/ListView.h"
#include "routes/BookingRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// A hospital's department groups on the left, and the chosen group's departments on the right.
class UQGHChooseDepartmentVC : public ZVSuperViewController {
public:
    explicit UQGHChooseDepartmentVC(const routes::BookingDepartments& route) : station_id(route.station_id) {}

protected:
    void viewDidLoad() override;

private:
    void request();
    void departmentsArrived(const QList<UQDepartmentParentModel>& departments);
    void layoutTable();
    ListView* addTable(qreal left, const QColor& background);
    void selectGroup(RowIndex index);
    void openDepartment(const UQDepartmentModel& department);
    void hasNodata();

    const QString station_id;
    QList<UQDepartmentParentModel> arrayData;
    int selectParentRow = 0;
    QList<UQDepartmentModel> shownDepartments;
    ListView* parentTable = nullptr;
    ListView* childTable = nullptr;
};
