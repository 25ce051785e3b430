/// The page of medical examinations, by department or by type.
#pragma once

#include "api/ExaminationCalls.h"
#include "platform/core/LatestRequest.h"
#include "records/ExaminationPage.h"

class ExaminationItemList;
class ListView;
class UQMLHotItemsView;
class UQMLSegmentControl;

/// Examinations by department or by type: categories at the left, their items at the right.
class UQMedicalLaboratoryMainVC : public ExaminationPage {
public:
    void goBack() override;

protected:
    void viewDidLoad() override;
    void reLoadView() override { requestDataLog(); }

private:
    void layoutSearch();
    void layoutBrowser();
    void layoutCategories(const Frame& frame);
    void followScrolling();

    ExamineGrouping grouping() const;
    int& chosenRow();
    const QObject* beginLoad();

    void requestDataLog();
    void showCategories(const ExamineCategories& categories);
    void requestOfset();
    void setCselect();
    void chooseCategory(int row);
    void requestHotItems();
    void onSearch();

    View* browser = nullptr;
    UQMLHotItemsView* hotItemView = nullptr;
    UQMLSegmentControl* segmentControl = nullptr;
    ListView* parentTableView = nullptr;
    ExaminationItemList* childTableView = nullptr;
    QPointer<Page> searchVC;

    QList<UQExamineTypeModel> parentDatas;
    int defaultRow = 0;  ///< chosen among the departments
    int defaultRow2 = 0; ///< chosen among the types
    LatestRequest load;
};
