#include "guide/directory/OfficeStaffDescCell.h"

#include "ui/Theme.h"

namespace {

constexpr qreal TextLeft = 70;
constexpr qreal TextWidth = Screen::Width - 85;
constexpr qreal SkillTop = 66;

QString captioned(const QString& caption, const QString& text)
{
    return text.isEmpty() ? QString() : caption + ": " + text;
}

QString hoursOf(const OfficeDoctorModel& doctor)
{
    return captioned("出诊时间", doctor.visit_time);
}

TextStyle twoLines(const QColor& color)
{
    return {.size = Theme::BodySize, .color = color, .align = Qt::AlignTop, .lines = 2};
}

} // namespace

OfficeStaffDescCell::OfficeStaffDescCell(const Frame& frame)
    : View(frame),
      imgIcon(add<ImageView>({15, 16, 40, 40})->round()),
      lblName(add<Label>({TextLeft, 14, TextWidth, 22}, QString(), TextStyle{.size = Theme::HeadingSize})),
      lblHospitalAndDept(add<Label>({TextLeft, 40, TextWidth, 18}, QString(),
                                    TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText})),
      lblSkill(add<Label>({TextLeft, SkillTop, TextWidth, 36}, QString(), twoLines(Theme::HintText))),
      lblTime(add<Label>({TextLeft, 108, TextWidth, 36}, QString(), twoLines(Theme::Blue)))
{
    setBackgroundColor(Qt::white);
}

qreal OfficeStaffDescCell::heightFor(const OfficeDoctorModel& doctor)
{
    if (doctor.visit_time.isEmpty())
        return 115;
    return textHeight(hoursOf(doctor), 14, TextWidth) < 20 ? 140 : 156;
}

void OfficeStaffDescCell::setData(const OfficeDoctorModel& doctor)
{
    imgIcon->setImageWithURL(doctor.doctor_head_img, "doctor_normal");
    lblName->setPieces(
        {{doctor.doctor_name, {.bold = true}},
         {"  " + doctor.doctor_title, {.size = Theme::FootnoteSize, .color = Theme::SecondaryText}}});
    lblHospitalAndDept->setText(doctor.hospital_name + " | " + doctor.dept);
    lblSkill->setText(captioned("擅长", doctor.goodat_desc));
    lblTime->setText(hoursOf(doctor));
}
