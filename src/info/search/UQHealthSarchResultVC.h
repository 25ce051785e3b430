#pragma once

#include "models/HealthSearchRecords.h"
#include "models/HospitalChannelRecords.h"
#include "models/UQHealthHomeModel.h"
#include "platform/scroll/RowIndex.h"
#include "routes/InfoRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ListView;
class UQAdvCell;

/// Hospitals, encyclopaedia entries and articles that match a word, in three sections, then a banner.
class UQHealthSarchResultVC : public ZVSuperViewController {
public:
    explicit UQHealthSarchResultVC(const routes::CombinedSearchResults& route) : search(route) {}

protected:
    void viewDidLoad() override;

private:
    enum Section { Hospitals, Entries, Articles, Banner, SectionCount };

    void request();
    int rowsIn(int section) const;
    View* rowAt(RowIndex index);
    View* headerOf(int section);
    void open(RowIndex index);
    void showMore(Section section);

    const routes::CombinedSearchResults search;
    ListView* m_tableView = nullptr;
    QList<UQHOspitalInfoNewModel> yyArray;
    QList<UQHealthSearchCommonModel> zzArray;
    QList<UQHealthHomeModel> wzArray;
    bool loadSuccess = false;
    UQAdvCell* banner = nullptr;
};
