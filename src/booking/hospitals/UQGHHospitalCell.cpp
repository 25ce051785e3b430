#include "booking/hospitals/UQGHHospitalCell.h"

#include "Common/text/TextTools.h"
#include "booking/BookingLook.h"
#include "ui/Theme.h"

UQGHHospitalCell::UQGHHospitalCell(const Frame& frame)
    : View(frame),
      iconIv(add<ImageView>({13, 13, 35, 35}, Picture("logo_duv"))),
      hospitalNameLabel(add<Label>({62, 13, Screen::Width - 76, 20}, "", TextStyle{.size = Theme::BodySize})),
      gradeLabel(
          add<Label>({62, 38, 0, 15}, "",
                     TextStyle{.size = Theme::TinySize, .color = Theme::Blue, .align = Qt::AlignCenter}))
{
    setBackgroundColor(Qt::white);
    iconIv->setCornerRadius(4);
    gradeLabel->setCornerRadius(4);
    gradeLabel->setBorder(Theme::Blue, 1);
    BookingLook::addLine(this, frame.height() - Hairline::Thickness);
}

void UQGHHospitalCell::updateByData(const UQGHHospitalListModel& hospital, const QString& searchKey)
{
    iconIv->setImageWithURL(hospital.logo, Picture("moren"));
    hospitalNameLabel->setText(hospital.name);
    if (const auto match = PublicConfig::getrangeBy(hospital.name, searchKey))
        hospitalNameLabel->emphasize(match->location, match->length, {.color = Theme::Blue});

    gradeLabel->setVisible(!hospital.level.isEmpty());
    gradeLabel->setText(hospital.level);
    gradeLabel->setWidth(gradeLabel->sizeThatFits(160).width() + 10);
}
