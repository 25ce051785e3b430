/// The head of the doctor's page: photo, name and post.
#pragma once

#include "models/DoctorRecords.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/bars/UQSegmentView.h"

/// The blue head of a doctor's page: the page's title, the photo, the name and the post.
class UQGHDoctorTopView : public View {
public:
    static constexpr qreal HeightWithSegments = 184;
    static QStringList segmentTitles() { return {"医生简介", "预约挂号", "就诊经验"}; }

    /// With a first segment, the bar of segments lies under the photo.
    explicit UQGHDoctorTopView(const Frame& frame, std::optional<int> type = {});

    void setTitle(const QString& title) { titleLabel->setText(title); }
    void updateDocotorInfo(const UQGHDoctorDesModel& doctor);

    UQSegmentView* seg = nullptr;

private:
    Label* titleLabel;
    Label* doctorLabel;
    Label* positionsLabel;
    ImageView* avatarImageView;
};
