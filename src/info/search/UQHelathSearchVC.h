#pragma once

#include "info/search/SearchArea.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;
class UQHealthSearchHotView;
class ZVSearchBar;

/// The one search page: a field over the history or the suggestions. It lies over its opener, and stays
/// there beneath the results.
class UQHelathSearchVC : public ZVSuperViewController {
public:
    explicit UQHelathSearchVC(const routes::HealthSearch& route);

    /// Cancels the search.
    void goBack() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void layoutSearBar();
    void layoutTabView(const Frame& body);
    void searchValueChange();
    void changeTextValue(const QString& text);
    void startLoadSearResult(const QString& text);

    const routes::HealthSearch search;
    const SearchArea area;
    QString searchKey; ///< the last word searched
    QStringList arrayData;
    ZVSearchBar* searchbar = nullptr;
    UQHealthSearchHotView* healthHotView = nullptr;
    ListView* m_tableView = nullptr;
};
