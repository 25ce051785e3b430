#include "guide/channel/UQHospitalViewCell.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

UQHospitalViewCell::UQHospitalViewCell(const Frame& frame)
    : View(frame),
      iconIv(add<ImageView>({13, 16, 35, 35})),
      hospitalNameLabel(add<Label>({62, 13, 244, 20}, QString(), TextStyle{.size = Theme::BodySize})),
      hospitalcontentLabel(
          add<Label>({62, 35, 244, 20}, QString(), TextStyle{.size = Theme::CaptionSize, .color = 0x929292}))
{
    setBackgroundColor(Qt::white);
    iconIv->setCornerRadius(4);
    add<Hairline>({0, Height - 0.5, Screen::Width, 0.5}, Theme::LightLine);
}

void UQHospitalViewCell::updateByData(const UQHOspitalInfoNewModel& hospital, const QString& keyWord)
{
    hospitalNameLabel->setText(hospital.name);
    if (const qsizetype start = hospital.name.indexOf(keyWord); start >= 0 && !keyWord.isEmpty())
        hospitalNameLabel->emphasize(start, keyWord.size(), {.color = Theme::Blue});
    hospitalcontentLabel->setText(hospital.desc);
    iconIv->setImageWithURL(hospital.logo, "moren");
}
