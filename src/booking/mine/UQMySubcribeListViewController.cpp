#include "booking/mine/UQMySubcribeListViewController.h"

#include "api/StatisticsCalls.h"
#include "booking/mine/UQMySubcribeListView.h"

void UQMySubcribeListViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "我的预约列表";
    setCurrentTitle("我的预约");
    HTTPRequest::dataHospitalLog(HospitalLogCode::BookingsLoaded, {}, {});
    add<UQMySubcribeListView>(Screen::BelowNavBar)->firstLoad();
}
