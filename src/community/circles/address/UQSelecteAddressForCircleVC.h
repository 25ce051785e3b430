#pragma once

#include "routes/CirclesRoutes.h"
#include "ui/regions/RegionPickerPage.h"

/// Picks a city for the circles, the hospital guide and the hospitals with faster Wi-Fi.
class UQSelecteAddressForCircleVC : public RegionPickerPage {
public:
    explicit UQSelecteAddressForCircleVC(const routes::PickCity& route) : pick(route) {}

protected:
    void viewDidLoad() override;
    void viewWillDisappear() override;
    void didPick(const UQCityNewModel& province, const UQCityNewModelItem& city) override;

private:
    void downLoadInfo();
    /// Opens the list at the place that the opener has named; a name that matches nothing leaves the rows
    /// that were highlighted before.
    void initIndexForProvinceAndCity(const QList<UQCityNewModel>& infoList);

    const routes::PickCity pick;
};
