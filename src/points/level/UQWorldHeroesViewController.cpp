#include "points/level/UQWorldHeroesViewController.h"

#include "points/level/UQWorldHerosView.h"

void UQWorldHeroesViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("英雄榜");
    setNavgationViewStyle(BarStyle::Back);
    analyticsName = "英雄榜";
    herosView();
}

UQWorldHerosView* UQWorldHeroesViewController::herosView()
{
    if (!heroes)
        heroes = add<UQWorldHerosView>(Screen::BelowNavBar);
    return heroes;
}
