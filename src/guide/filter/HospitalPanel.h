#pragma once

#include "guide/filter/OfficeStaffFilterController.h"

/// The hospitals of the chosen city.
class HospitalPanel : public OfficeStaffFilterController {
public:
    HospitalPanel(const Frame& frame, OfficeStaffModel& record)
        : OfficeStaffFilterController(frame, record, Columns::ChoicesOnly)
    {
    }

    void willOpen() override;

protected:
    void write(const FilterRow& hospital) override;

private:
    struct Listing {
        QString cityName;
        QString stationId;

        bool operator==(const Listing&) const = default;
    };

    /// What the rows and their mark were loaded for.
    std::optional<Listing> listed;
};
