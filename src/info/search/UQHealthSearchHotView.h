/// The hot words and the history of a search page.
#pragma once

#include "models/HealthSearchRecords.h"
#include "platform/scroll/ScrollView.h"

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
