/// The search for a booking hospital, with its history.
#pragma once

#include "platform/scroll/RowIndex.h"
#include "platform/view/View.h"

class ListView;
class UqHealthGHSearchHospitalView;
class ZVSearchBar;

/// A whole screen for finding a booking hospital: the history while the field is empty, else the results.
class UQGHSearchView : public View {
public:
    explicit UQGHSearchView(const Frame& frame);

    /// "取消" was tapped; whoever shows the view removes it.
    Action cancelBtnClickSearchView;

private:
    void layoutSearBar();
    void showRightBtn();
    void layoutHisTableView();
    void layoutSearchTableView();
    View* historyRow(RowIndex index);
    void didSelectHistoryRow(RowIndex index);
    void reloadHistory();
    void searchValueChange();
    void startLoadSearResult(const QString& keyword);

    ZVSearchBar* searchbar = nullptr;
    ListView* hisTableView = nullptr;
    UqHealthGHSearchHospitalView* results = nullptr;
    QStringList hisDataSource;
};
