#pragma once

#include "models/ZVScoreInfo.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// An exchange from the ledger, with the button that uses what was bought; a used one is greyed.
class ZVConvertListCell : public View {
public:
    static constexpr qreal Height = 94;

    explicit ZVConvertListCell(const Frame& frame);

    void updateViewByData(const ZVScoreInfo& info, int row);

    /// The use button; it leads nowhere yet.
    Button* userButton() const { return useButton; }
    int row = 0;

private:
    ImageView* productImage;
    Label* productNameLabel;
    Label* userDateLabel;
    Label* integratorLabel;
    Button* useButton;
};
