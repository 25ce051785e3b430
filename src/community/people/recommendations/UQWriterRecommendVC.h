#pragma once

#include "models/CirclePeopleRecords.h"
#include "ui/lists/UQTableListSuperVC.h"

/// "小编推荐": the posts and topics that the circles' editors recommend to the user, which the user may
/// clear all at once.
class UQWriterRecommendVC : public UQTableListSuperVC {
public:
    /// A recommendation with the height of its row, measured as it comes.
    struct Row {
        UQRecommendInfoModel recommendation;
        qreal height = 0;
        qreal contentHeight = 0; ///< of a topic's words
    };
    static Row measured(const UQRecommendInfoModel& recommendation);

protected:
    void viewDidLoad() override;

private:
    void loadData();
    void deleteMsg();
    void clearMsg();
    void showRows(const QList<UQRecommendInfoModel>& recommendations);

    ListView* collectionView = nullptr;
    QList<Row> data;
};
