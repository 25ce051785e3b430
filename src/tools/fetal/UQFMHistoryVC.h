#pragma once

#include "models/FetalMovementRecords.h"
#include "ui/lists/PagedList.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;

/// "历史记录": the saved hours of counting, fifteen to a page, with a mark on those with too few movements.
class UQFMHistoryVC : public ZVSuperViewController {
public:
    static constexpr int PageSize = 15;

protected:
    void viewDidLoad() override;

private:
    void requestDataWithPageIndex(const PageLoad<UQFetalMovementModel>& page);
    void showHeader();

    ListView* tableView = nullptr;
    QPointer<View> headerView; ///< the column titles, while there are rows
    PagedList<UQFetalMovementModel> datas;
};
