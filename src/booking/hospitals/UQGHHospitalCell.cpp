#include "booking/hospitals/UQGHHospitalCell.h"

#include "Common/text/TextTools.h"
#include "booking/BookingLook.h"
#include "ui/Theme.h"

namespace {

constexpr qreal IconInset = 13;
constexpr qreal IconSize = 35;
constexpr qreal TextLeft = 62;

} // namespace

UQGHHospitalCell::UQGHHospitalCell(const Frame& frame)
    : View(frame),
      iconIv(add<ImageView>({IconInset, IconInset, IconSize, IconSize}, Picture("logo_duv"))),
      hospitalNameLabel(add<Label>({TextLeft, IconInset, Screen::Width - TextLeft - 14, 20}, "",
                                   TextStyle{.size = Theme::BodySize})),
      gradeLabel(
          add<Label>({TextLeft, 38, 0, 15}, "",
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
