#include "booking/doctor/DoctorIntroPanel.h"

#include "booking/BookingLook.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal IconLeft = 18;
constexpr qreal IconSize = 15;
constexpr qreal HeadingLeft = 40;
constexpr qreal HeadingTop = 10;
constexpr qreal HeadingHeight = 20;
constexpr qreal RuleTop = 36;
constexpr qreal BodyTop = 46;
constexpr qreal BodyInset = 20;
constexpr qreal SectionFoot = 10;

} // namespace

DoctorIntroPanel::DoctorIntroPanel(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
}

void DoctorIntroPanel::showDoctor(const UQGHDoctorDesModel& doctor)
{
    removeAllSubviews();
    const qreal skillsBottom = addSection(0, "sc", "擅长", doctor.Skill);
    BookingLook::addLine(this, skillsBottom);
    setHeight(addSection(skillsBottom, "js", "介绍", doctor.Description) + SectionFoot);
}

qreal DoctorIntroPanel::addSection(qreal top, const Picture& icon, const QString& heading,
                                   const QString& text)
{
    add<ImageView>({IconLeft, top + 13, IconSize, IconSize}, icon);
    add<Label>({HeadingLeft, top + HeadingTop, 44, HeadingHeight}, heading,
               TextStyle{.size = Theme::BodySize, .color = 0x959595});
    BookingLook::addLine(this, top + RuleTop);
    auto* body = add<Label>(
        {BodyInset, top + BodyTop, Screen::Width - 2 * BodyInset, 0}, text,
        TextStyle{.size = Theme::CaptionSize, .color = BookingLook::Caption, .lines = 0, .lineSpacing = 5});
    body->fitHeight();
    return std::ceil(body->bottom()) + SectionFoot;
}
