/// The doctor's page as three swiped tabs: introduction, slots and reviews.
#pragma once

#include "platform/scroll/ScrollView.h"
#include "routes/BookingRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ZVSectionView;

/// A doctor's page as three tabs that are swiped sideways, under a header that scrolls away with them.
class UQGHBookingVC : public ZVSuperViewController {
public:
    explicit UQGHBookingVC(const routes::DoctorTabs& route)
        : department{route.departmentId, route.departmentName}
    {
    }

protected:
    void viewDidLoad() override;

private:
    ZVSectionView* createSectionView();
    void addPages(ZVSectionView* tabs);
    void scrollViewDidMove(qreal offset);

    const routes::DepartmentDoctors department;
    ScrollView* scrollView = nullptr;
};
