#include "ui/regions/RegionPickerPage.h"

#include "platform/scroll/ListView.h"
#include "ui/Theme.h"
#include "ui/regions/UQAddressForCircleCell.h"

namespace {

constexpr qreal ProvinceWidth = 110;

} // namespace

void RegionPickerPage::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("选择地区");
    hideLine();
    makeBackButton();
    layoutTable();
}

void RegionPickerPage::layoutTable()
{
    parentTable = addColumn(0, ProvinceWidth, UQAddressForCircleCell::ProvinceGround);
    parentTable->rowCount = [this](int) { return int(provinces.size()); };
    parentTable->rowFor = [this](RowIndex index) {
        auto* row = parentTable->reuse<UQAddressForCircleCell>();
        row->showName(provinces[index.row].provinceName, index.row == openProvince,
                      UQAddressForCircleCell::ProvinceGround);
        return row;
    };
    parentTable->onSelect = {this, &RegionPickerPage::selectProvince};

    childTable = addColumn(ProvinceWidth, Screen::Width - ProvinceWidth, Qt::white);
    childTable->rowCount = [this](int) { return int(shownCities().size()); };
    childTable->rowFor = [this](RowIndex index) {
        auto* row = childTable->reuse<UQAddressForCircleCell>();
        row->showName(shownCities().at(index.row).cityName,
                      marked && marked->province == openProvince && marked->city == index.row, Qt::white);
        return row;
    };
    childTable->onSelect = {this, &RegionPickerPage::selectCity};
}

ListView* RegionPickerPage::addColumn(qreal left, qreal width, const QColor& color)
{
    auto* column = add<ListView>({left, Screen::NavBarHeight, width, Screen::BelowNavBar.height()});
    column->setBackgroundColor(color);
    column->rowHeight = UQAddressForCircleCell::Height;
    column->separatorColor = Theme::Line;
    column->separatorInset = {};
    return column;
}

void RegionPickerPage::showRegions(const QList<UQCityNewModel>& regions, int province,
                                   std::optional<int> city)
{
    provinces = regions;
    openProvince = province;
    marked = city ? std::optional(CityIndex{province, *city}) : std::nullopt;
    parentTable->reloadData();
    childTable->reloadData();
    if (province < provinces.size())
        parentTable->scrollToRow({.row = province}, ListView::Position::Nearest, false);
    if (city && *city < shownCities().size())
        childTable->scrollToRow({.row = *city}, ListView::Position::Nearest, false);
}

std::optional<int> RegionPickerPage::markedCity() const
{
    return marked && marked->province == openProvince ? std::optional(marked->city) : std::nullopt;
}

void RegionPickerPage::selectProvince(RowIndex index)
{
    if (index.row == openProvince)
        return;
    // Another province's cities: none of them is highlighted.
    openProvince = index.row;
    marked.reset();
    parentTable->reloadData();
    childTable->reloadData();
    childTable->scrollToTop(false);
}

void RegionPickerPage::selectCity(RowIndex index)
{
    marked = {openProvince, index.row};
    childTable->reloadData();
    const UQCityNewModel province = provinces[openProvince];
    didPick(province, province.city_list[index.row]);
    close();
}
