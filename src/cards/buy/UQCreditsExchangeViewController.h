#pragma once

#include "models/MallRecords.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The cards that can be bought, each leading to its order form; one without a price leads nowhere.
class UQCreditsExchangeViewController : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<CardProduct>& page);

    PagedList<CardProduct> products;
    ListView* tableView = nullptr;
};
