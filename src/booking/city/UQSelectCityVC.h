#pragma once

#include "platform/device/Location.h"
#include "routes/BookingRoutes.h"
#include "ui/regions/RegionPickerPage.h"

/// Chooses the city whose hospitals the booking list shows.
class UQSelectCityVC : public RegionPickerPage {
public:
    explicit UQSelectCityVC(const routes::BookingCity& route);

    /// Looks for the listed city that the phone is in.
    void getDevicelocal();
    /// What getDevicelocal() has found.
    const QString& dwLocation() const { return locatedCity; }

protected:
    void viewDidLoad() override;
    void didPick(const UQCityNewModel& province, const UQCityNewModelItem& city) override;

private:
    void showChoice();
    void didFindPlace(const Device::Placemark& place);

    const std::shared_ptr<CityChoice> cities;
    QString locatedCity;
    Timer locationTimeout;
};
