/// The page of a city's booking hospitals, where booking begins.
#pragma once

#include "ui/page/ZVSuperViewController.h"

/// Where booking begins: the hospitals of a city.
class UQGHHospitalListVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;

private:
    void layoutSearchBtn();
    Button* layoutCityButton();
    void searchBtnClick();
};
