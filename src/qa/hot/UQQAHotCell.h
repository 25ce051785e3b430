#pragma once

#include "models/QuestionRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A hot question: a hot mark, a reward mark for a question that offers points, and its text.
class UQQAHotCell : public View {
public:
    explicit UQQAHotCell(const Frame& frame);

    static qreal getCellHeightForModel(const UQQAHotModel& model);
    void setModel(const UQQAHotModel& model);

private:
    ImageView* isRewardIv;
    Label* contentLabel;
    View* lineLabel;
};
