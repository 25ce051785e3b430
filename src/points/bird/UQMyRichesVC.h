#pragma once

#include "models/EarlyBirdRecords.h"
#include "ui/lists/UQTableListSuperVC.h"

/// The early-bird prize money: what is left, the way to withdraw it, and every prize and withdrawal.
class UQMyRichesVC : public UQTableListSuperVC {
protected:
    void viewDidLoad() override;

private:
    void buildHeader(View* header);
    void getMyRestTreasure();
    void request(const PageLoad<UQBirdTreasureModel>& page);
    void takeMoney();
    void showInfo();

    ListView* tableView = nullptr;
    Label* moneyLabel = nullptr;
    Button* takeMoneyButton = nullptr;
    PagedList<UQBirdTreasureModel> records;
};
