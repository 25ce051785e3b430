#include "guide/hospitals/MedicalHospitalCell.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TextWidth = Screen::Width - 2 * Screen::SideMargin;
constexpr qreal TitleTop = 13;
constexpr qreal TitleHeight = 20;
constexpr qreal DetailTop = 42;
constexpr qreal DetailHeight = 18;
constexpr QSizeF MarkSize{90, 25};
/// The title keeps clear of the "current" or "recently been" mark.
constexpr qreal TitleRightOfMark = 105;

} // namespace

MedicalHospitalCell::MedicalHospitalCell(const Frame& frame)
    : View(frame),
      lblTitle(add<Label>({Screen::SideMargin, TitleTop, TextWidth, TitleHeight}, QString(),
                          TextStyle{.size = Theme::HeadingSize})),
      lblDesc(add<Label>({Screen::SideMargin, DetailTop, TextWidth, DetailHeight}, QString(),
                         TextStyle{.size = Theme::BodySize, .color = Theme::HintText}))
{
    setBackgroundColor(Qt::white);
    add<Hairline>({0, Height - Hairline::Thickness, Screen::Width, Hairline::Thickness}, Theme::LightLine);
}

void MedicalHospitalCell::setData(const MedicalGuideHospitalCommModel& hospital)
{
    lblTitle->setText(hospital.station_name);
    lblDesc->setText(hospital.station_level.isEmpty() ? hospital.city_name
                                                      : hospital.city_name + " | " + hospital.station_level);
}

MedicalCurrentHospitalCell::MedicalCurrentHospitalCell(const Frame& frame)
    : MedicalHospitalCell(frame),
      imgHospital(
          add<ImageView>({{Screen::Width - MarkSize.width(), (Height - MarkSize.height()) / 2}, MarkSize}))
{
    lblTitle->setWidth(Screen::Width - TitleRightOfMark - lblTitle->left());
}

void MedicalCurrentHospitalCell::setShowStatus(HospitalRelation relation)
{
    imgHospital->setPicture(relation == HospitalRelation::Inside            ? "label_current_hospital"
                            : relation == HospitalRelation::RecentlyVisited ? "label_recently_been"
                                                                            : "");
}

MedicalHospitalHeaderView::MedicalHospitalHeaderView(const Frame& frame)
    : Label(frame, {}, {.size = Theme::FootnoteSize, .color = Theme::HintText})
{
    setBackgroundColor(Theme::Background);
    setInsets({Screen::SideMargin, 0, Screen::SideMargin, 0});
}
