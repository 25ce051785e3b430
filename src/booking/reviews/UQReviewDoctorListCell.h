#pragma once

#include "models/UQReviewDoctorModel.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// One review: its stars, its text, and who wrote it when.
class UQReviewDoctorListCell : public View {
public:
    explicit UQReviewDoctorListCell(const Frame& frame);

    static qreal heightFor(const UQReviewDoctorModel& review);
    void updateViewByData(const UQReviewDoctorModel& review);

private:
    void showStars(int level);

    QList<ImageView*> stars;
    Label* reviewContentLabel;
    View* footer;
    Label* nameLabel;
    Label* dateLabel;
    Label* visitLabel;
};
