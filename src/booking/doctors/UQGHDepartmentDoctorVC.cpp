#include "booking/doctors/UQGHDepartmentDoctorVC.h"

#include "booking/doctors/UQDepartDoctorListView.h"

void UQGHDepartmentDoctorVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "科室医生列表";
    setCurrentTitle(department.title);
    add<UQDepartDoctorListView>(Screen::BelowNavBar, department)->firstload();
}
