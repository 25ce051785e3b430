#pragma once

#include "models/HealthCentreRecords.h"
#include "platform/controls/Label.h"

/// One level on the timeline of level rights: what it takes and what it gives, in a colour that says
/// whether the user has passed it, stands on it or has yet to reach it.
class UQHealthLevelRightsCell : public View {
public:
    /// Above the reward text's own height; the first row has room above its dot.
    static constexpr qreal FirstRowExtra = 69;
    static constexpr qreal RowExtra = 53;
    static constexpr qreal RewardFont = 14;
    static constexpr qreal RewardInset = 80;

    explicit UQHealthLevelRightsCell(const Frame& frame);

    /// `first` is the top row, where the timeline begins.
    void fillCellWithValue(const UQLevelRight& entry, qint64 userLevel, bool first);

private:
    View* line;
    View* dot;
    Label* badge;
    Label* conditionLabel;
    Label* rewardLabel;
};
