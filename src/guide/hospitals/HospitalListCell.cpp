#include "guide/hospitals/HospitalListCell.h"

#include "models/UQHomeHospitalModel.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

HospitalListCell::HospitalListCell(const Frame& frame)
    : View(frame),
      icon(add<ImageView>({15, 12, 74, 55})),
      name(add<Label>({101, 12, Screen::Width - 140, 55}, QString(),
                      TextStyle{.size = Theme::HeadingSize, .lines = 2}))
{
    icon->setCornerRadius(4);
    add<ImageView>({Screen::Width - 23, (Height - 13) / 2, 8, 13}, "arrowIcon");
}

void HospitalListCell::show(const UQHomeHospitalModel& hospital)
{
    icon->setImageWithURL(hospital.imageUrl, ComponentsFactory::drawOriginalImage(icon->frame().size()));
    name->setText(hospital.name);
}
