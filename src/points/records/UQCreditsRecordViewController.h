#pragma once

#include "ui/page/ZVSuperViewController.h"

class ZVCreditsListView;

/// The points ledger under a title that drops down a menu: all entries, exchanges or rewards.
class UQCreditsRecordViewController : public ZVSuperViewController {
public:
    /// 1 exchanges, 2 rewards, 3 all; any other number does nothing.
    void handleDataRow(int row);
    ZVCreditsListView* list() const { return zvCreditsListView; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void loadTableView();
    void click();
    void layoutAll();
    void hidAll();
    void choose(Button* chosen, int row);

    ZVCreditsListView* zvCreditsListView = nullptr;
    View* menu = nullptr;
    QList<Button*> choices;
};

/// A page that holds only the ledger, with all its entries.
class ZVCreditsListViewController : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
};
