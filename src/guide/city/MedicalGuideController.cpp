#include "guide/city/MedicalGuideController.h"

#include "Common/location/UQLocationService.h"
#include "guide/MedicalGuideRequest.h"
#include "guide/OfficeErrorEmptyView.h"
#include "guide/hospitals/GuideSearchButton.h"
#include "guide/hospitals/MedicalHospitalCell.h"
#include "ui/Theme.h"

namespace {

/// The band above the list that holds the search button.
constexpr qreal SearchBandHeight = 60;
constexpr qreal SearchButtonHeight = 30;

constexpr Frame CityButtonFrame{Screen::Width - 84, 26, 80, 34};

/// The prompt that stands in for a city without guides: alone on the page, or under the current hospital.
constexpr qreal AlonePromptHeight = 300;
constexpr qreal UnderHospitalPromptHeight = 230;
constexpr qreal AlonePictureTop = 90;
constexpr qreal UnderHospitalPictureTop = 20;

} // namespace

void MedicalGuideController::viewDidLoad()
{
    GuidePage::viewDidLoad();
    setCurrentTitle("就医指南");
    setupList();
    setupCityButton();
    if (!handedIn)
        return getHospitalList();

    myData = *handedIn;
    // Without a fix the server has picked the city; stay with it.
    if (!UQLocationService::instanceService().locationNocache() && !myData.commlist.isEmpty())
        myCurrentCityData = {.cityName = myData.commlist.first().city_name};
    reloadView();
}

void MedicalGuideController::setupList()
{
    myTableView = add<ListView>(Screen::BelowNavBar);
    myTableView->setBackgroundColor(Theme::Background);
    myTableView->showsSeparators = false;
    myTableView->stickyHeaders = false;

    auto* band = myTableView->setHeaderView(new View({0, 0, Screen::Width, SearchBandHeight}));
    band->add<GuideSearchButton>({Screen::SideMargin, Screen::SideMargin,
                                  Screen::Width - 2 * Screen::SideMargin, SearchButtonHeight})
        ->setOnTap({this, [this] { showSearch(SearchKind::HospitalGuides, cityToAsk()); }});

    myTableView->sectionCount = [this] { return int(itemArray.size()); };
    myTableView->rowCount = [this](int section) {
        return std::max(1, int(itemArray[section].hospitals.size()));
    };
    myTableView->heightFor = [this](RowIndex index) { return heightOf(index); };
    myTableView->rowFor = [this](RowIndex index) { return rowFor(index); };
    myTableView->headerHeightFor = [this](int section) {
        return itemArray[section].title.isEmpty() ? 0 : MedicalHospitalHeaderView::Height;
    };
    myTableView->headerFor = [this](int section) {
        auto* header = myTableView->reuse<MedicalHospitalHeaderView>();
        header->setText(itemArray[section].title);
        return header;
    };
    myTableView->canSelect = [this](RowIndex index) { return !itemArray[index.section].hospitals.isEmpty(); };
    myTableView->onSelect = {this, &MedicalGuideController::openHospital};
}

void MedicalGuideController::setupCityButton()
{
    Button* button =
        setRightBy("icon_location", "切换城市", {this, &MedicalGuideController::buttonOnClickCity});
    button->setFrame(CityButtonFrame);
    button->setTextStyle({.size = Theme::HeadingSize});
    button->setTitle(cityToShow());
}

qreal MedicalGuideController::heightOf(RowIndex index) const
{
    const CityGuideSection& section = itemArray[index.section];
    if (!section.hospitals.isEmpty())
        return MedicalHospitalCell::Height;
    return section.title.isEmpty() ? AlonePromptHeight : UnderHospitalPromptHeight;
}

View* MedicalGuideController::rowFor(RowIndex index)
{
    const CityGuideSection& section = itemArray[index.section];
    if (section.hospitals.isEmpty()) {
        auto* prompt = myTableView->reuse<OfficeErrorEmptyView>();
        prompt->setNoCityGuide();
        prompt->setPictureTop(section.title.isEmpty() ? AlonePictureTop : UnderHospitalPictureTop);
        return prompt;
    }

    const auto& hospital = section.hospitals[index.row];
    if (section.title.isEmpty()) {
        auto* cell = myTableView->reuse<MedicalCurrentHospitalCell>();
        cell->setShowStatus(hospital.hos_type);
        cell->setData(hospital);
        return cell;
    }
    auto* cell = myTableView->reuse<MedicalHospitalCell>();
    cell->setData(hospital);
    return cell;
}

void MedicalGuideController::getHospitalList()
{
    const auto [reply, failure] = startLoading(
        OnRecord<MedicalGuideHospitalModel>{this, [this](const MedicalGuideHospitalModel& found) {
                                                myData = found;
                                                reloadView();
                                            }});
    MedicalGuideRequest::geJiuyiHosListRequestCityCode(cityToAsk(), reply, failure);
}

void MedicalGuideController::reloadView()
{
    itemArray = sectionsOf(myData);
    rightButton->setTitle(cityToShow());
    myTableView->reloadData();
}

void MedicalGuideController::openHospital(RowIndex index)
{
    // The server keeps the viewed hospitals, so the list is asked for again once the guide has loaded.
    routes::push(routes::HospitalGuide{.stationId = itemArray[index.section].hospitals[index.row].station_id,
                                       .didEnter = {this, &MedicalGuideController::getHospitalList}},
                 navigationController());
}

void MedicalGuideController::buttonOnClickCity()
{
    Window::current().present(routes::make(
        routes::PickCity{.isHot = true,
                         .provinceName = myCurrentCityData ? myCurrentCityData->provinceName : QString(),
                         .cityName = cityToShow(),
                         .finishSelect = {this, &MedicalGuideController::finishSelect}}));
}

void MedicalGuideController::finishSelect(const routes::PickCity::Place& place)
{
    myCurrentCityData = place;
    rightButton->setTitle(cityToShow());
    getHospitalList();
}

QString MedicalGuideController::cityToAsk() const
{
    return myCurrentCityData ? myCurrentCityData->cityName : myData.info.city_name;
}

QString MedicalGuideController::cityToShow() const
{
    if (myCurrentCityData)
        return myCurrentCityData->cityName;
    const QString located = UQLocationService::instanceService().locationCity();
    return located.isEmpty() ? "杭州" : located;
}
