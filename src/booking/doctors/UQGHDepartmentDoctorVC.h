/// The page of one department's doctors, for booking.
#pragma once

#include "routes/BookingRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// The doctors of one department.
class UQGHDepartmentDoctorVC : public ZVSuperViewController {
public:
    explicit UQGHDepartmentDoctorVC(const routes::DepartmentDoctors& route) : department(route) {}

protected:
    void viewDidLoad() override;

private:
    const routes::DepartmentDoctors department;
};
