#include "guide/channel/UQHospitalViewCell.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

constexpr Frame LogoFrame{13, 16, 35, 35};
constexpr qreal LogoRadius = 4;
constexpr qreal TextLeft = 62;
constexpr qreal TextWidth = 244;
constexpr qreal LineHeight = 20;
constexpr qreal NameTop = 13;
constexpr qreal DescriptionTop = 35;

} // namespace

UQHospitalViewCell::UQHospitalViewCell(const Frame& frame)
    : View(frame),
      iconIv(add<ImageView>(LogoFrame)),
      hospitalNameLabel(add<Label>({TextLeft, NameTop, TextWidth, LineHeight}, QString(),
                                   TextStyle{.size = Theme::BodySize})),
      hospitalcontentLabel(add<Label>({TextLeft, DescriptionTop, TextWidth, LineHeight}, QString(),
                                      TextStyle{.size = Theme::CaptionSize, .color = 0x929292}))
{
    setBackgroundColor(Qt::white);
    iconIv->setCornerRadius(LogoRadius);
    add<Hairline>({0, Height - Hairline::Thickness, Screen::Width, Hairline::Thickness}, Theme::LightLine);
}

void UQHospitalViewCell::updateByData(const UQHOspitalInfoNewModel& hospital, const QString& keyWord)
{
    hospitalNameLabel->setText(hospital.name);
    if (const qsizetype start = hospital.name.indexOf(keyWord); start >= 0 && !keyWord.isEmpty())
        hospitalNameLabel->emphasize(start, keyWord.size(), {.color = Theme::Blue});
    hospitalcontentLabel->setText(hospital.desc);
    iconIv->setImageWithURL(hospital.logo, "moren");
}
