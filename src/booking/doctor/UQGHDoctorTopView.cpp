#include "booking/doctor/UQGHDoctorTopView.h"

#include "ui/Theme.h"

namespace {
constexpr qreal SegmentsHeight = 32;
constexpr qreal PhotoSize = 80;
constexpr qreal PhotoLeft = 30;
/// The white below the photo when there are no segments.
constexpr qreal PhotoFoot = 4;
/// How far the photo reaches below the blue band.
constexpr qreal PhotoOverhang = 16;
constexpr qreal TitleInset = 40;
constexpr qreal NameLeft = 140;
/// From the name's top to the photo's bottom.
constexpr qreal NameRaise = 47;
constexpr qreal NameHeight = 20;
constexpr qreal NameGap = 4;
} // namespace

UQGHDoctorTopView::UQGHDoctorTopView(const Frame& frame, std::optional<int> type) : View(frame)
{
    setBackgroundColor(Qt::white);
    const qreal photoBottom = frame.height() - (type ? SegmentsHeight : PhotoFoot);
    auto* band = add<View>({0, 0, Screen::Width, photoBottom - PhotoOverhang});
    band->setBackgroundColor(Theme::Blue);
    titleLabel = band->add<Label>(
        {TitleInset, Screen::StatusBarHeight, Screen::Width - 2 * TitleInset, Screen::BarHeight}, QString(),
        TextStyle{.size = Theme::TitleSize, .color = Qt::white, .bold = true, .align = Qt::AlignCenter});

    const TextStyle nameStyle{.size = Theme::LeadSize, .color = Qt::white, .bold = true};
    doctorLabel = add<Label>({NameLeft, photoBottom - NameRaise, 60, NameHeight}, QString(), nameStyle);
    positionsLabel = add<Label>({192, doctorLabel->top(), 120, NameHeight}, QString(), nameStyle);
    avatarImageView =
        add<ImageView>({PhotoLeft, photoBottom - PhotoSize, PhotoSize, PhotoSize}, Picture("doctor_normal"));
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
    positionsLabel->setLeft(doctorLabel->right() + NameGap);
    avatarImageView->setImageWithURL(doctor.ImgUrl, "doctor_normal");
}
