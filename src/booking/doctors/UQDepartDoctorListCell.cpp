#include "booking/doctors/UQDepartDoctorListCell.h"

#include "booking/BookingLook.h"
#include "ui/Theme.h"

namespace {

constexpr qreal PhotoLeft = 10;
constexpr qreal PhotoSize = 60;
constexpr qreal TextLeft = PhotoLeft + PhotoSize + 10;
constexpr qreal NameTop = 14;
constexpr qreal LineHeight = 20;
constexpr qreal DetailHeight = 18;
constexpr qreal SkillTop = 60;
constexpr qreal RightMargin = 10;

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
    photo = add<ImageView>({PhotoLeft, 17, PhotoSize, PhotoSize})->round();
    nameLabel = add<Label>({TextLeft, NameTop, 100, LineHeight});
    postLabel = add<Label>({0, NameTop, 0, LineHeight}, QString(),
                           TextStyle{.size = Theme::BodySize, .color = 0x555555});
    doctStatusImage = add<ImageView>({Screen::Width - RightMargin - 40, NameTop, 40, LineHeight});
    visitTimeLabel = add<Label>({TextLeft, 38, 200, DetailHeight}, QString(), detail);

    auto* caption =
        add<Label>({TextLeft, SkillTop, 0, DetailHeight}, "擅长:", TextStyle{.size = Theme::BodySize});
    caption->fitWidth();
    const qreal skillLeft = caption->right() + 4;
    skillLabel = add<Label>({skillLeft, SkillTop, Screen::Width - skillLeft - RightMargin, DetailHeight},
                            QString(), detail);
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
