#include "booking/doctor/DoctorIntroPanel.h"

#include "booking/BookingLook.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

DoctorIntroPanel::DoctorIntroPanel(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
}

void DoctorIntroPanel::showDoctor(const UQGHDoctorDesModel& doctor)
{
    removeAllSubviews();
    const qreal skillsBottom = addSection(0, "sc", "擅长", doctor.Skill);
    BookingLook::addLine(this, skillsBottom);
    setHeight(addSection(skillsBottom, "js", "介绍", doctor.Description) + 10);
}

qreal DoctorIntroPanel::addSection(qreal top, const Picture& icon, const QString& heading,
                                   const QString& text)
{
    add<ImageView>({18, top + 13, 15, 15}, icon);
    add<Label>({40, top + 10, 44, 20}, heading, TextStyle{.size = Theme::BodySize, .color = 0x959595});
    BookingLook::addLine(this, top + 36);
    auto* body = add<Label>(
        {20, top + 46, Screen::Width - 40, 0}, text,
        TextStyle{.size = Theme::CaptionSize, .color = BookingLook::Caption, .lines = 0, .lineSpacing = 5});
    body->fitHeight();
    return std::ceil(body->bottom()) + 10;
}
