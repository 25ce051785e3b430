#include "guide/hospitals/MedicalHospitalCell.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

MedicalHospitalCell::MedicalHospitalCell(const Frame& frame)
    : View(frame),
      lblTitle(
          add<Label>({15, 13, Screen::Width - 30, 20}, QString(), TextStyle{.size = Theme::HeadingSize})),
      lblDesc(add<Label>({15, 42, Screen::Width - 30, 18}, QString(),
                         TextStyle{.size = Theme::BodySize, .color = Theme::HintText}))
{
    setBackgroundColor(Qt::white);
    add<Hairline>({0, Height - 0.5, Screen::Width, 0.5}, Theme::LightLine);
}

void MedicalHospitalCell::setData(const MedicalGuideHospitalCommModel& hospital)
{
    lblTitle->setText(hospital.station_name);
    lblDesc->setText(hospital.station_level.isEmpty() ? hospital.city_name
                                                      : hospital.city_name + " | " + hospital.station_level);
}

MedicalCurrentHospitalCell::MedicalCurrentHospitalCell(const Frame& frame)
    : MedicalHospitalCell(frame), imgHospital(add<ImageView>({Screen::Width - 90, (Height - 25) / 2, 90, 25}))
{
    lblTitle->setWidth(Screen::Width - 105 - lblTitle->left());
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
    setInsets({15, 0, 15, 0});
}
