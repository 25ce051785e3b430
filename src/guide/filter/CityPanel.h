#pragma once

#include "guide/filter/OfficeStaffFilterController.h"
#include "guide/filter/ProvinceList.h"

/// The provinces, and the cities of the marked one.
class CityPanel : public OfficeStaffFilterController {
public:
    CityPanel(const Frame& frame, OfficeStaffModel& record)
        : OfficeStaffFilterController(frame, record, Columns::GroupsAndChoices)
    {
    }

    void willOpen() override;

protected:
    void groupChanged() override;
    void write(const FilterRow& city) override;

private:
    void showCities();

    /// As received.
    ProvinceList myCityOriginData;
    /// With the located city.
    ProvinceList places;
};
