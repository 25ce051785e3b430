#pragma once

#include "models/EncyclopediaRecords.h"
#include "platform/core/LatestRequest.h"
#include "routes/InfoRoutes.h"
#include "services/PageJumps.h"
#include "ui/lists/LetteredList.h"
#include "ui/page/ZVSuperViewController.h"

class UQSESegmentControl;

/// The diseases of a department or a typical group, under their letters; the followed department first.
class UQSymptomEncyclopediaVC : public ZVSuperViewController, public JumpTarget {
public:
    explicit UQSymptomEncyclopediaVC(const routes::SymptomEncyclopedia&) {}

    void goBack() override;
    void didJumpBack() override { cancelBtnClick(); }

protected:
    void viewDidLoad() override;
    void reLoadView() override { requestDataLog(); }

private:
    void layoutView();
    void layoutTable();
    void searchBtnClick();
    void cancelBtnClick();

    /// "2" for the departments, "1" for the typical groups.
    QString kind() const;
    int& chosenRow();
    const QObject* beginLoad();

    void requestDataLog();
    void requestOfset();
    void setCselect();
    void chooseCategory(int row);
    void segmentControlValueChanged();

    UQSESegmentControl* segmentControl = nullptr;
    ListView* parentTable = nullptr;
    LetteredList<UQSymptomModel>* childTable = nullptr;
    QPointer<Page> searchVC;

    QList<UQSymptomTitleModel> parentDatas;
    int defaultRow = 0;  ///< chosen among the departments
    int defaultRow2 = 0; ///< chosen among the typical groups
    bool hasRequestParent = false;
    LatestRequest load;
};
