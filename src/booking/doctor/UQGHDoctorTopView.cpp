#include "booking/doctor/UQGHDoctorTopView.h"

#include "ui/Theme.h"

namespace {
constexpr qreal SegmentsHeight = 32;
constexpr qreal PhotoSize = 80;
} // namespace

UQGHDoctorTopView::UQGHDoctorTopView(const Frame& frame, std::optional<int> type) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal photoBottom = frame.height() - (type ? SegmentsHeight : 4);
    auto* band = add<View>({0, 0, Screen::Width, photoBottom - 16});
    band->setBackgroundColor(Theme::Blue);
    titleLabel = band->add<Label>(
        {40, Screen::StatusBarHeight, Screen::Width - 80, Screen::BarHeight}, QString(),
        TextStyle{.size = Theme::TitleSize, .color = Qt::white, .bold = true, .align = Qt::AlignCenter});

    const TextStyle nameStyle{.size = Theme::LeadSize, .color = Qt::white, .bold = true};
    doctorLabel = add<Label>({140, photoBottom - 47, 60, 20}, QString(), nameStyle);
    positionsLabel = add<Label>({192, doctorLabel->top(), 120, 20}, QString(), nameStyle);
    avatarImageView =
        add<ImageView>({30, photoBottom - PhotoSize, PhotoSize, PhotoSize}, Picture("doctor_normal"));
    avatarImageView->round()->setBorder(Qt::white, 2);

    if (type) {
        seg = add<UQSegmentView>({0, photoBottom, Screen::Width, SegmentsHeight}, *type);
        seg->reload(segmentTitles());
    }
}

void UQGHDoctorTopView::updateDocotorInfo(const UQGHDoctorDesModel& doctor)
{
    doctorLabel->setText(doctor.Name.isEmpty() && doctor.Post.isEmpty() ? "普通门诊" : doctor.Name);
    doctorLabel->fitWidth(Screen::Width - doctorLabel->left());
    positionsLabel->setText(doctor.Post);
    positionsLabel->setLeft(doctorLabel->right() + 4);
    avatarImageView->setImageWithURL(doctor.ImgUrl, "doctor_normal");
}
