#pragma once

#include "guide/directory/OfficeStaffModel.h"
#include "guide/filter/FilterRows.h"
#include "models/UQCityNewModel.h"
#include "platform/scroll/RowIndex.h"

/// The rows of the city panel.
struct ProvinceList {
    QList<FilterRow> provinces;
    /// One list for each province.
    QList<QList<FilterRow>> cities;

    static ProvinceList from(const QList<UQCityNewModel>& list);

    /// Puts the city that the phone is in at the head of the popular ones.
    void placeLocatedCity(const QString& name);
    /// The province as section and the city as row: by their codes, or by name when no province was chosen.
    std::optional<RowIndex> placeOf(const OfficeStaffModel& choice) const;
};
