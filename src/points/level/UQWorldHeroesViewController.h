#pragma once

#include "ui/page/ZVSuperViewController.h"

class UQWorldHerosView;

/// The heroes' ranking on a page of its own.
class UQWorldHeroesViewController : public ZVSuperViewController {
public:
    UQWorldHerosView* herosView();

protected:
    void viewDidLoad() override;

private:
    UQWorldHerosView* heroes = nullptr;
};
