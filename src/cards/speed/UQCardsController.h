#pragma once

#include "models/MallRecords.h"
#include "ui/lists/PagedList.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The user's bought speed-up cards that wait to be used; each is used from its row.
class UQCardsController : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;

private:
    void request(const PageLoad<ZVOrderInfo>& page);
    void use(const ZVOrderInfo& card);

    PagedList<ZVOrderInfo> cards;
    ListView* tableView = nullptr;
};
