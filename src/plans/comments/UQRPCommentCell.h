#pragma once

#include "models/RecoveryPlanRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// One comment on a plan: the writer's picture, name and hospital, the time and the text.
class UQRPCommentCell : public View {
public:
    explicit UQRPCommentCell(const Frame& frame);

    /// The row's height: the text at its width, 71 points besides, and 22 for the hospital line.
    static qreal rowHeight(const UQRPCommentModel& comment);
    void fillCellWithValue(const UQRPCommentModel& comment);

private:
    ImageView* avatarImageView;
    Label* userNameLabel;
    Label* createDateLabel;
    Label* conentLabel;
    ImageView* locationIcon;
    Label* locationLabel;
};
