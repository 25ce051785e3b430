#include "ui/regions/RegionPickerPage.h"

#include "platform/controls/ImageView.h"
#include "platform/scroll/ListView.h"
#include "ui/Theme.h"

namespace {

constexpr qreal ProvinceWidth = 110;
constexpr qreal RowHeight = 40;
/// The chosen row's triangle, before its name.
constexpr Frame TriangleFrame{12, 16, 5, 8};
constexpr qreal NameLeft = 30;
constexpr qreal NameRight = 6;

class RegionRow : public View {
public:
    using View::View;

    void showName(const QString& name, bool isChosen)
    {
        title->setText(name);
        title->setTextColor(isChosen ? QColor(Qt::white) : QColor(78, 78, 78));
        icon->setVisible(isChosen);
        setBackgroundColor(isChosen ? Theme::Blue : QColor(Qt::transparent));
    }

private:
    ImageView* const icon = add<ImageView>(TriangleFrame, Picture("triangle_white_n"));
    Label* const title = add<Label>({NameLeft, 0, frame().width() - NameLeft - NameRight, RowHeight}, "",
                                    TextStyle{.size = Theme::BodySize, .minimumSize = 10});
};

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
    parentTable = addColumn(0, ProvinceWidth, {240, 239, 244});
    parentTable->rowCount = [this](int) { return int(provinces.size()); };
    parentTable->rowFor = [this](RowIndex index) {
        auto* row = parentTable->reuse<RegionRow>();
        row->showName(provinces[index.row].provinceName, index.row == openProvince);
        return row;
    };
    parentTable->onSelect = {this, &RegionPickerPage::selectProvince};

    childTable = addColumn(ProvinceWidth, Screen::Width - ProvinceWidth, Qt::white);
    childTable->rowCount = [this](int) { return int(shownCities().size()); };
    childTable->rowFor = [this](RowIndex index) {
        auto* row = childTable->reuse<RegionRow>();
        row->showName(shownCities().at(index.row).cityName,
                      marked && marked->province == openProvince && marked->city == index.row);
        return row;
    };
    childTable->onSelect = {this, &RegionPickerPage::selectCity};
}

ListView* RegionPickerPage::addColumn(qreal left, qreal width, const QColor& color)
{
    auto* column = add<ListView>({left, Screen::NavBarHeight, width, Screen::BelowNavBar.height()});
    column->setBackgroundColor(color);
    column->rowHeight = RowHeight;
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

void RegionPickerPage::selectProvince(RowIndex index)
{
    openProvince = index.row;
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
