#pragma once

#include "models/UQCityNewModel.h"
#include "platform/scroll/RowIndex.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;

/// "选择地区": provinces at the left, the open province's cities at the right. It is presented, and closes
/// itself when a city is tapped.
class RegionPickerPage : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

    /// Opens the given province, and marks the given city in it. Rows that do not exist are ignored.
    void showRegions(const QList<UQCityNewModel>& regions, int province, std::optional<int> city);
    virtual void didPick(const UQCityNewModel& province, const UQCityNewModelItem& city) = 0;

    /// The open province, and the highlighted city in it.
    int shownProvince() const { return openProvince; }
    std::optional<int> markedCity() const;

private:
    void layoutTable();
    ListView* addColumn(qreal left, qreal width, const QColor& color);
    QList<UQCityNewModelItem> shownCities() const { return provinces.value(openProvince).city_list; }
    void selectProvince(RowIndex index);
    void selectCity(RowIndex index);

    QList<UQCityNewModel> provinces;
    int openProvince = 0;
    std::optional<CityIndex> marked;
    ListView* parentTable = nullptr;
    ListView* childTable = nullptr;
};
