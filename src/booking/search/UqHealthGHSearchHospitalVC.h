/// The health search's results for booking hospitals.
#pragma once

#include "routes/BookingRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// The health search's results for booking hospitals.
class UqHealthGHSearchHospitalVC : public ZVSuperViewController {
public:
    explicit UqHealthGHSearchHospitalVC(const routes::BookingHospitalResults& route)
        : searchKey(route.searchKey)
    {
    }

protected:
    void viewDidLoad() override;

private:
    const QString searchKey;
};
