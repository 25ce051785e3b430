#include "guide/GuideModule.h"

#include "guide/channel/UQHospitalVC.h"
#include "guide/city/MedicalGuideController.h"
#include "guide/directory/OfficeStaffControllerViewController.h"
#include "guide/directory/OfficeStaffGoodController.h"
#include "guide/home/MedicalGuideHomeController.h"
#include "guide/services/UQHealthServicesVC.h"
#include "platform/pictures/Pictures.h"
#include "ui/Theme.h"

using namespace Art;

namespace {

constexpr Size EdgeLabelSize{90, 25};
constexpr qreal EdgeLabelTextInset = 4;
/// The picture at the head of a hospital's guide.
constexpr Size BackdropSize{Screen::Width, 150};
constexpr qreal BackdropGlyphSize = 64;
constexpr qreal PinSize = 16;
/// The two shortcut tiles of the guide's home.
constexpr Size TileSize{59, 40};
constexpr qreal TileRadius = 10;

/// A label that sticks out of the screen's right edge.
Painted edgeLabel(const QString& words, const Shape& shape)
{
    const auto paint = [=](QPainter& painter, const QRectF& rect) {
        paintShape(painter, rect.adjusted(0, 0, rect.height(), 0), shape);
        paintText(painter, rect.adjusted(EdgeLabelTextInset, 0, 0, 0), words,
                  {.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignHCenter});
    };
    return {EdgeLabelSize, paint, words};
}

void addPictures()
{
    Pictures::add({
        {"city_no", Svg{":/guide/art/no-city.svg"}},
        {"hospital_no", Svg{":/guide/art/no-hospital.svg"}},
        {"background_hospital", Icon{"local_hospital", Qt::white, BackdropSize,
                                     box(0xcfe8f9).fadingTo(0x9fd0f2), BackdropGlyphSize}},
        {"icon_location", Icon{"place", Theme::Blue, PinSize}},
        {"label_current_hospital", edgeLabel("当前所在医院", pill(Theme::LightBlue).fadingTo(Theme::Blue))},
        {"label_recently_been", edgeLabel("最近去过", pill(0xffb65c).fadingTo(Theme::Orange))},
        {"pdjh_1",
         Icon{"groups", Qt::white, TileSize, box(Theme::LightBlue, TileRadius).fadingTo(Theme::Blue), 28}},
        {"qbgd_1",
         Icon{"assignment", Qt::white, TileSize, box(0x63d69c, TileRadius).fadingTo(Theme::Green), 26}},
        {"U+E601", Icon{"visibility"}},
        {"U+E605", Icon{"thumb_up"}},
        {"U+E685", Icon{"call"}},
        {"U+E686", Icon{"emoji_events"}},
    });
}

} // namespace

void registerGuideModule()
{
    addPictures();
    routes::add<routes::CityGuide, MedicalGuideController>();
    routes::add<routes::HospitalGuide, MedicalGuideHomeController>();
    routes::add<routes::HospitalChannel, UQHospitalVC>();
    routes::add<routes::DoctorDirectory, OfficeStaffControllerViewController>();
    routes::add<routes::WellReviewedHospitals, OfficeStaffGoodController>();
    routes::add<routes::HealthServices, UQHealthServicesVC>();
}
