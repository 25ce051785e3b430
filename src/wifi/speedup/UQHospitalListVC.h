#pragma once

#include "models/UQHomeHospitalModel.h"
#include "routes/CirclesRoutes.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The hospitals that offer the speed-up service, near the user or in a city of their choice.
class UQHospitalListVC : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;

private:
    void initAddressInfo();
    void updateAddressInfo();
    void switchAddress();
    void finishSelect(const routes::PickCity::Place& picked);
    void request(const PageLoad<UQHomeHospitalModel>& page);

    Button* addressView = nullptr;
    /// Without codes until the user has picked one.
    routes::PickCity::Place place;
    PagedList<UQHomeHospitalModel> hospitals;
};
