#include "booking/hospitals/UQGHHospitalListVC.h"

#include "booking/hospitals/UQGHHospitalListView.h"
#include "routes/GuideRoutes.h"
#include "routes/InfoRoutes.h"
#include "ui/Theme.h"

namespace {

constexpr qreal BarButtonWidth = 43;

} // namespace

void UQGHHospitalListVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "挂号医院选择";
    layoutSearchBtn();
    Button* cityButton = layoutCityButton();

    const bool overTabs = navigationController() && navigationController()->pages().first() == this;
    auto* listView = add<UQGHHospitalListView>(
        Screen::BelowNavBar.adjusted(0, 0, 0, overTabs ? -Screen::TabBarHeight : 0));
    listView->setLeftTitleCity = {cityButton,
                                  [cityButton](const QString& city) { cityButton->setTitle(city); }};
    cityButton->setOnTap({listView, &UQGHHospitalListView::selectCicy});
    listView->requestFirst();
}

void UQGHHospitalListVC::layoutSearchBtn()
{
    navgationView
        ->add<Button>({Screen::Width - 4 - 2 * BarButtonWidth, Screen::StatusBarHeight, BarButtonWidth,
                       Screen::BarHeight},
                      Picture("icon_search"), "搜索")
        ->setOnTap({this, &UQGHHospitalListVC::searchBtnClick});
    navgationView
        ->add<Button>(
            {Screen::Width - 4 - BarButtonWidth, Screen::StatusBarHeight, BarButtonWidth, Screen::BarHeight},
            Picture("recordbtn"), "医院频道")
        ->setOnTap({this, [] { routes::push(routes::HospitalChannel{}); }});
}

Button* UQGHHospitalListVC::layoutCityButton()
{
    constexpr qreal Width = 140;
    auto* button = navgationView->add<Button>(
        {(Screen::Width - Width) / 2, Screen::StatusBarHeight, Width, Screen::BarHeight}, "",
        TextStyle{.size = Theme::CaptionSize, .color = Theme::SecondaryText});
    button->setPicture("triangle");
    button->setPicturePlace(Button::PicturePlace::Right);
    button->setAccessibleName("选择城市");
    return button;
}

void UQGHHospitalListVC::searchBtnClick()
{
    layOver(
        routes::make(routes::HealthSearch{.healthSearchType = routes::HealthSearch::Kind::BookingHospitals}));
}
