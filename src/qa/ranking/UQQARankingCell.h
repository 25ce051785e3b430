#pragma once

#include "models/AnswererRankingRecords.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// An answerer's row: avatar, name, adopted answers and likes, with a crown for the first three.
class UQQARankingCell : public View {
public:
    static constexpr qreal Height = 56;

    explicit UQQARankingCell(const Frame& frame);

    void setModel(const UQQARankingModel& model);
    void setRow(int row);

private:
    ImageView* const avatarImagevew;
    Label* const nickLabel;
    Label* const hasContentLabel;
    ImageView* const rankIv;
};
