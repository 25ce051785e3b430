#include "guide/directory/OfficeStaffDescCell.h"

#include "ui/Theme.h"

namespace {

constexpr qreal TextLeft = 70;
constexpr qreal TextWidth = Screen::Width - 85;
constexpr qreal SkillTop = 66;
constexpr Frame PhotoFrame{Screen::SideMargin, 16, 40, 40};
constexpr qreal NameTop = 14;
constexpr qreal NameHeight = 22;
constexpr qreal PlaceTop = 40;
constexpr qreal PlaceHeight = 18;
constexpr qreal HoursTop = 108;
constexpr qreal TwoLinesHeight = 36;
/// The cell's height without hours, with one line of them and with two.
constexpr qreal HeightWithoutHours = 115;
constexpr qreal HeightWithOneLine = 140;
constexpr qreal HeightWithTwoLines = 156;
constexpr qreal OneLineTallest = 20;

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
      imgIcon(add<ImageView>(PhotoFrame)->round()),
      lblName(add<Label>({TextLeft, NameTop, TextWidth, NameHeight}, QString(),
                         TextStyle{.size = Theme::HeadingSize})),
      lblHospitalAndDept(add<Label>({TextLeft, PlaceTop, TextWidth, PlaceHeight}, QString(),
                                    TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText})),
      lblSkill(
          add<Label>({TextLeft, SkillTop, TextWidth, TwoLinesHeight}, QString(), twoLines(Theme::HintText))),
      lblTime(add<Label>({TextLeft, HoursTop, TextWidth, TwoLinesHeight}, QString(), twoLines(Theme::Blue)))
{
    setBackgroundColor(Qt::white);
}

qreal OfficeStaffDescCell::heightFor(const OfficeDoctorModel& doctor)
{
    if (doctor.visit_time.isEmpty())
        return HeightWithoutHours;
    return textHeight(hoursOf(doctor), 14, TextWidth) < OneLineTallest ? HeightWithOneLine
                                                                       : HeightWithTwoLines;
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
