#include "guide/directory/OfficeStaffControllerViewController.h"

#include "Common/location/UQLocationService.h"
#include "guide/OfficeErrorEmptyView.h"
#include "guide/directory/OfficeStaffDescCell.h"
#include "guide/directory/OfficeStaffRequest.h"
#include "guide/filter/CityPanel.h"
#include "guide/filter/DepartmentPanel.h"
#include "guide/filter/HospitalPanel.h"
#include "guide/filter/OfficeStaffPullFilterView.h"
#include "models/UQDeptModel.h"
#include "platform/clients/Analytics.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

using namespace OfficeStaffRequest;

namespace {

constexpr qreal FilterHeight = 40;
constexpr Frame BelowFilter = Screen::BelowNavBar.adjusted(0, FilterHeight, 0, 0);

std::optional<QString> ifChosen(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

void openDoctor(const OfficeDoctorModel& doctor)
{
    PublicConfig::jumpWebView(doctor.doctor_detail, "科室医生详情");
}

} // namespace

void OfficeStaffControllerViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("科室医生");
    setRightBy(Picture::glyph(0xE686, 20, 0xfa5830), "全国好评医院",
               {this, &OfficeStaffControllerViewController::buttonOnClickGood});
    setupList();
    setupFilter();

    myOfficeStaffData = OfficeStaffModel::saved();
    const bool hasCity = !myOfficeStaffData.cityName.isEmpty();
    if (!hasCity)
        myOfficeStaffData.cityName =
            ifChosen(UQLocationService::instanceService().locationCity()).value_or(DefaultCity);
    if (myOfficeStaffData.deptName.isEmpty())
        myOfficeStaffData.startWith(followedDepartment());
    downloadDoctor(hasCity ? Lookup::ByChoice : Lookup::ByLocation);
}

void OfficeStaffControllerViewController::goBack()
{
    if (filterTag)
        hiddePull();
    else
        close();
}

void OfficeStaffControllerViewController::setupList()
{
    myTableView = add<ListView>(BelowFilter);
    myTableView->setBackgroundColor(Theme::Background);
    myTableView->separatorColor = Theme::LightLine;
    myTableView->heightFor = [this](RowIndex index) {
        return OfficeStaffDescCell::heightFor(myDoctorArr.items()[index.row]);
    };
    myTableView->bind<OfficeStaffDescCell>(myDoctorArr.items(), &OfficeStaffDescCell::setData,
                                           {this, openDoctor});
    myDoctorArr.attach(
        myTableView,
        {.paging = {.end = ListEnd::ShortPage},
         .emptyText = {},
         .showsLoading = false,
         .showsFailedView = false,
         .toast = FailureToast::Never},
        [this](const Doctors& page) { page.isFirst ? requestFirstPage(page) : requestNextPage(page); });
    myDoctorArr.header()->setShowPullToRefresh(false);

    myErrorView = add<OfficeErrorEmptyView>(BelowFilter);
    myErrorView->hide();
}

void OfficeStaffControllerViewController::setupFilter()
{
    myFilter = add<OfficeStaffFilterView>({0, Screen::NavBarHeight, Screen::Width, FilterHeight});
    myFilter->onSelect = {this, &OfficeStaffControllerViewController::OSFViewButtonOnClickEvent};
    myPullView = add<OfficeStaffPullFilterView>(BelowFilter);
    myPullView->closeView = {this, &OfficeStaffControllerViewController::hiddePull};
}

void OfficeStaffControllerViewController::freshFilter()
{
    myFilter->setText(FilterSection::Department, myOfficeStaffData.deptName);
    myFilter->setText(FilterSection::City, ifChosen(myOfficeStaffData.cityName).value_or("(无)"));
    myFilter->setText(FilterSection::Hospital,
                      ifChosen(myOfficeStaffData.hospitalName).value_or(AllHospitals));
}

void OfficeStaffControllerViewController::downloadDoctor(Lookup how)
{
    lookup = how;
    freshFilter();
    showLoadingView();
    myDoctorArr.refresh();
}

void OfficeStaffControllerViewController::requestFirstPage(const Doctors& page)
{
    const QObject* load = firstPageLoad.renew();
    const auto arrived = [this, page](const DoctorsPage& result) {
        firstPageArrived(result);
        page.success(result.doctors);
        myTableView->scrollToTop(false);
        showEmptyState();
    };
    const auto giveUp = [this, page](const RequestError& error) {
        removeLoadingView();
        page.failure(error);
    };
    const OnError failure{load, [this, giveUp](const RequestError& error) {
                              giveUp(error);
                              loadFailed(error);
                          }};
    const OnRecord<DoctorsPage> reply{load, arrived};

    const OfficeStaffModel& choice = myOfficeStaffData;
    // Of the lookup by location, only an answer of the server is told; a failed exchange just ends the load.
    const OnError answerFailed{load, [giveUp, failure](const RequestError& error) {
                                   error.isAnswer() ? failure(error) : giveUp(error);
                               }};
    if (lookup == Lookup::ByLocation)
        getHosBySnAndCityCodeRequestcityCode(choice.cityName, choice.deptName, reply, answerFailed);
    else
        getDocotrsListRequestcityCode(lookup == Lookup::ByHospital ? QString() : choice.cityName,
                                      choice.hospitalName, choice.departmentToAsk(), page.number, reply,
                                      failure);
}

void OfficeStaffControllerViewController::requestNextPage(const Doctors& page)
{
    const auto arrived = [page](const DoctorsPage& result) { page.success(result.doctors); };
    const OnError failure{firstPageLoad.owner(), [this, page](const RequestError& error) {
                              page.failure(error);
                              loadFailed(error);
                          }};
    getDocotrsListRequestcityCode(ifChosen(listedChoice.cityName), ifChosen(listedChoice.hospitalName),
                                  listedChoice.departmentToAsk(), page.number, {this, arrived}, failure);
}

void OfficeStaffControllerViewController::firstPageArrived(const DoctorsPage& result)
{
    removeLoadingView();
    OfficeStaffModel& choice = myOfficeStaffData;
    choice.cityCode = result.cityCode;
    choice.cityName = result.cityName;
    if (lookup == Lookup::ByLocation) {
        choice.provCode = choice.provName = QString();
        choice.hospitalName = result.hospitalName;
        choice.stationId = result.stationId;
    }
    // Only now is the hospital's city known.
    if (lookup == Lookup::ByHospital)
        choice.save();
    listedChoice = choice;
    freshFilter();
}

void OfficeStaffControllerViewController::showEmptyState()
{
    myErrorView->setHidden(!myDoctorArr.items().isEmpty());
    if (ifChosen(myOfficeStaffData.hospitalName).value_or(AllHospitals) == AllHospitals)
        myErrorView->setNoCity();
    else
        myErrorView->setNoHospital();
}

void OfficeStaffControllerViewController::loadFailed(const RequestError& error)
{
    showError(error.message(), this);
}

void OfficeStaffControllerViewController::OSFViewButtonOnClickEvent(FilterSection section)
{
    if (myPullView->isAnimation())
        return;
    if (section == filterTag)
        return hiddePull();
    filterTag = section;
    myFilter->transformIcon(section);
    OfficeStaffFilterController* panel = panelFor(section);
    myPullView->setupUIController(panel);
    panel->willOpen();
    myPullView->startAnimation();
}

OfficeStaffFilterController* OfficeStaffControllerViewController::panelFor(FilterSection section)
{
    OfficeStaffFilterController*& panel = panels[section];
    if (panel)
        return panel;
    const Frame frame = myPullView->panelFrame();
    switch (section) {
    case FilterSection::Department:
        panel = new DepartmentPanel(frame, myOfficeStaffData);
        break;
    case FilterSection::City:
        panel = new CityPanel(frame, myOfficeStaffData);
        break;
    case FilterSection::Hospital:
        panel = new HospitalPanel(frame, myOfficeStaffData);
        break;
    }
    panel->successSelectOfficeStaffModel = {this, &OfficeStaffControllerViewController::choiceMade};
    return panel;
}

void OfficeStaffControllerViewController::hiddePull()
{
    myPullView->hiddenAnimation();
    filterTag.reset();
    myFilter->transformIcon(std::nullopt);
}

void OfficeStaffControllerViewController::choiceMade()
{
    myOfficeStaffData.goodDeptName.reset();
    hiddePull();
    downloadDoctor(Lookup::ByChoice);
    myOfficeStaffData.save();
}

void OfficeStaffControllerViewController::buttonOnClickGood()
{
    Analytics::event("Departmentdoctor_Goodhospital_click", "科室医生好评医院点击量");
    if (filterTag)
        hiddePull();
    routes::push(routes::WellReviewedHospitals{
        .deptId = myOfficeStaffData.deptId,
        .deptName = myOfficeStaffData.deptName,
        .GoodHospitalDeptSelect = {this, &OfficeStaffControllerViewController::goodHospitalPicked}});
}

void OfficeStaffControllerViewController::goodHospitalPicked(
    const routes::WellReviewedHospitals::Hospital& hospital)
{
    myOfficeStaffData.hospitalName = hospital.name;
    myOfficeStaffData.stationId = hospital.stationId;
    myOfficeStaffData.goodDeptName = hospital.deptName;
    downloadDoctor(Lookup::ByHospital);
}
