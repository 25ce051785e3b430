#pragma once

#include "models/ZVScoreInfo.h"
#include "platform/controls/Label.h"

/// One entry of the points ledger: what for, when, and the signed amount.
class ZVCreditsListTableViewCell : public View {
public:
    static constexpr qreal Height = 60;

    explicit ZVCreditsListTableViewCell(const Frame& frame);

    void updateViewByData(const ZVScoreInfo& info);

private:
    Label* productNameLabel;
    Label* timeLable;
    Label* creditsLabel;
};
