#include "guide/hospitals/HospitalListCell.h"

#include "models/UQHomeHospitalModel.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

namespace {

constexpr qreal ContentTop = 12;
constexpr QSizeF IconSize{74, 55};
constexpr qreal IconRadius = 4;
constexpr qreal NameLeft = 101;
constexpr qreal NameRight = 39;
constexpr QSizeF ArrowSize{8, 13};
constexpr qreal ArrowRight = 15;

} // namespace

HospitalListCell::HospitalListCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>({{Screen::SideMargin, ContentTop}, IconSize})),
      name(add<Label>({NameLeft, ContentTop, Screen::Width - NameLeft - NameRight, IconSize.height()},
                      QString(), TextStyle{.size = Theme::HeadingSize, .lines = 2}))
{
    icon->setCornerRadius(IconRadius);
    add<ImageView>(
        {{Screen::Width - ArrowRight - ArrowSize.width(), (Height - ArrowSize.height()) / 2}, ArrowSize},
        "arrowIcon");
}

void HospitalListCell::show(const UQHomeHospitalModel& hospital)
{
    icon->setImageWithURL(hospital.imageUrl, ComponentsFactory::drawOriginalImage(icon->frame().size()));
    name->setText(hospital.name);
}
