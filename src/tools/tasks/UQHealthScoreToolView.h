#pragma once

#include "models/HealthCentreRecords.h"
#include "platform/view/View.h"

class GridView;

/// Health tools two to a line, each with its icon, name and a line about it. The page that shows it
/// decides what a tap opens.
class UQHealthScoreToolView : public View {
public:
    static constexpr qreal Height = 173;
    static constexpr qreal ItemHeight = 90;

    explicit UQHealthScoreToolView(const Frame& frame);

    /// Shows each tool's icon, name and description.
    void fillViewWithValue(const QList<AwardEntry>& tools);

    /// The index of the tool tapped.
    Callback<int> didSelectedIndex;

private:
    GridView* collectionView;
    QList<AwardEntry> datas;
};
