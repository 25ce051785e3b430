#include "booking/doctors/UQDepartDoctorListCell.h"

#include "booking/BookingLook.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TextLeft = 80;

Picture badgeOf(const QString& status)
{
    static const QMap<QString, QString> badges{
        {"2", "zhuangtai_1"}, {"1", "zhuangtai_3"}, {"4", "zhuangtai_4"}};
    return badges.contains(status) ? Picture(badges[status]) : Picture();
}

} // namespace

UQDepartDoctorListCell::UQDepartDoctorListCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    const TextStyle detail{.size = Theme::FootnoteSize, .color = 0x575757};
    photo = add<ImageView>({10, 17, 60, 60})->round();
    nameLabel = add<Label>({TextLeft, 14, 100, 20});
    postLabel = add<Label>({0, 14, 0, 20}, QString(), TextStyle{.size = Theme::BodySize, .color = 0x555555});
    doctStatusImage = add<ImageView>({Screen::Width - 50, 14, 40, 20});
    visitTimeLabel = add<Label>({TextLeft, 38, 200, 18}, QString(), detail);

    auto* caption = add<Label>({TextLeft, 60, 0, 18}, "擅长:", TextStyle{.size = Theme::BodySize});
    caption->fitWidth();
    const qreal skillLeft = caption->right() + 4;
    skillLabel = add<Label>({skillLeft, 60, Screen::Width - skillLeft - 10, 18}, QString(), detail);
    BookingLook::addLine(this, Height - 1);
}

void UQDepartDoctorListCell::updateViewByData(const UQDepartmentDoctorModel& doctor)
{
    photo->setImageWithURL(doctor.DoctorPhoto, "doctor_normal");
    nameLabel->setText(doctor.DoctorName);
    nameLabel->fitWidth(100);
    postLabel->setText(doctor.DoctorPost);
    postLabel->setLeft(nameLabel->right() + 8);
    postLabel->fitWidth(doctStatusImage->left() - postLabel->left() - 5);
    doctStatusImage->setPicture(badgeOf(doctor.DocStatus));
    visitTimeLabel->setText(doctor.visitTime);
    skillLabel->setText(doctor.DoctorSkilled);
}
