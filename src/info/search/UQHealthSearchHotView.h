/// A hot word of the health search.
#pragma once

#include "platform/scroll/ScrollView.h"

#include <QJsonValue>

/// A hot word.
struct UQSearchKeyModel {
    QString Id; ///< among the recovery plans, that of the plan
    QString key;

    static UQSearchKeyModel from(const QJsonValue& json);
};

/// What the search page shows while its field is empty: the area's hot words, and the words searched before.
class UQHealthSearchHotView : public ScrollView {
public:
    UQHealthSearchHotView(const Frame& frame, const QString& productType);

    /// Asks for the history again.
    void reloadData();
    /// Takes one word, or several joined by "|".
    void deleteSearch(const QString& words);

    Callback<const QString&> searchByText;

private:
    void layoutHotView(const QList<UQSearchKeyModel>& words);
    void openHotWord(const UQSearchKeyModel& word);
    void layoutSearchHostView(const QStringList& words);
    void addHistoryRow(const QString& word, qreal top);
    void stackBlocks();

    const QString type;
    View* const hostRecommendView;
    View* const searchHisView;
};
