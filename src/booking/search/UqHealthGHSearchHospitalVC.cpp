#include "booking/search/UqHealthGHSearchHospitalVC.h"

#include "booking/search/UqHealthGHSearchHospitalView.h"

void UqHealthGHSearchHospitalVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "挂号医院搜索";
    setCurrentTitle("挂号医院搜索");
    add<UqHealthGHSearchHospitalView>(Screen::BelowNavBar)->refreshView(searchKey);
}
