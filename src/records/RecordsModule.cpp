#include "records/RecordsModule.h"

#include "platform/pictures/Pictures.h"
#include "records/browse/UQMedicalLaboratoryMainVC.h"
#include "records/detail/UQMLExamineDetailVC.h"
#include "records/reminders/UQMLRemindManageVC.h"
#include "ui/Theme.h"

namespace {

void addPictures()
{
    using namespace Art;
    const Shape idle = circle(0xf0f2f5);
    const Shape chosen = circle(Theme::LightBlue).fadingTo(Theme::Blue);
    Pictures::add({
        {"icon_ml_offices_normal", Icon{"local_hospital", 0xaab2bb, 36, idle}},
        {"icon_ml_offices_selected", Icon{"local_hospital", Qt::white, 36, chosen}},
        {"icon_ml_type_normal", Icon{"science", 0xaab2bb, 36, idle}},
        {"icon_ml_type_selected", Icon{"science", Qt::white, 36, chosen}},
        {"U+E683", Icon{"alarm"}},
        {"buttom_xl", Icon{"expand_more", Theme::HintText, 24}},
        {"buttom_sf", Icon{"expand_less", Theme::HintText, 24}},
        {"man1", Icon{"person", Theme::Blue, 50, circle(Theme::PaleBlue)}},
    });
}

} // namespace

void registerRecordsModule()
{
    addPictures();
    routes::add<routes::Examinations, UQMedicalLaboratoryMainVC>();
    routes::add<routes::ExaminationDetail, UQMLExamineDetailVC>();
    routes::add<routes::ExaminationReminders, UQMLRemindManageVC>();
}
