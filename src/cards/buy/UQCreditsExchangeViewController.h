#pragma once

#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

#include <QJsonObject>

/// The cards that can be bought, each leading to its order form; one without a price leads nowhere.
class UQCreditsExchangeViewController : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<QJsonObject>& page);

    PagedList<QJsonObject> products;
    ListView* tableView = nullptr;
};
