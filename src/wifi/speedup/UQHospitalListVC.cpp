#include "wifi/speedup/UQHospitalListVC.h"

#include "Common/location/UQLocationService.h"
#include "api/HomeCalls.h"
#include "guide/hospitals/HospitalListAddressView.h"
#include "guide/hospitals/HospitalListCell.h"
#include "routes/WebRoutes.h"

namespace {
/// The city switch at the bar's right end, a point shorter than the bar.
constexpr Frame CityButtonFrame{Screen::Width - 120, 0, 120, 63};
} // namespace

void UQHospitalListVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("医院名单");
    initAddressInfo();

    ListView* tableView = addTable();
    tableView->rowHeight = HospitalListCell::Height;
    const auto openSite = [](const UQHomeHospitalModel& hospital) {
        routes::push(routes::Web{.url = hospital.url});
    };
    tableView->bind<HospitalListCell>(hospitals.items(), &HospitalListCell::show, {this, openSite});
    hospitals.attach(tableView, {.paging = {.end = ListEnd::ShortPage}},
                     [this](const PageLoad<UQHomeHospitalModel>& page) { request(page); });
    hospitals.refresh();
}

void UQHospitalListVC::initAddressInfo()
{
    const Device::Placemark& here = UQLocationService::instanceService().placemark();
    place.provinceName = here.administrativeArea;
    place.cityName = here.locality;
    addressView = navgationView->add<HospitalListAddressView>(CityButtonFrame);
    addressView->setOnTap({this, &UQHospitalListVC::switchAddress});
    updateAddressInfo();
}

void UQHospitalListVC::updateAddressInfo()
{
    addressView->setTitle(place.cityName);
}

void UQHospitalListVC::switchAddress()
{
    Window::current().present(
        routes::make(routes::PickCity{.provinceName = place.provinceName,
                                      .cityName = place.cityName,
                                      .finishSelect = {this, &UQHospitalListVC::finishSelect}}));
}

void UQHospitalListVC::finishSelect(const routes::PickCity::Place& picked)
{
    place = picked;
    updateAddressInfo();
    hospitals.restart();
}

void UQHospitalListVC::request(const PageLoad<UQHomeHospitalModel>& page)
{
    Parameters parameters{{"pageNo", page.number}, {"pageSize", page.size}};
    if (!place.cityCode.isEmpty()) {
        if (!place.provinceCode.isEmpty())
            parameters.append({"province_code", place.provinceCode});
        parameters.append({"city_code", place.cityCode});
    } else if (const auto location = UQLocationService::instanceService().location()) {
        parameters.append({"station_y", location->latitude});
        parameters.append({"station_x", location->longitude});
    }
    UQHomeRequest::gethospitalList(parameters, page.success, page.failure);
}
