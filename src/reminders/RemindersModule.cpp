#include "reminders/RemindersModule.h"

#include "platform/pictures/Pictures.h"
#include "reminders/form/UQMRAddRemindVC.h"
#include "reminders/form/UQMedicationRemindDetailVC.h"
#include "reminders/list/UQMedicationRemindMainVC.h"
#include "reminders/notifications/ReminderAlerts.h"
#include "reminders/notifications/UQLocalNotificationManager.h"
#include "reminders/record/UQMRSignedRecordVC.h"
#include "reminders/scanner/UQMRScanCodeVC.h"

void registerRemindersModule()
{
    using namespace Art;
    Pictures::add({
        {"U+E611", Icon{.glyph = "add", .glyphSize = 32}},
        {"U+E655", Icon{"qr_code_scanner"}},
        {"img_no_bunch", Words{"今天不用服药", Theme::Blue, 14, {150, 36}, pill(Theme::PaleBlue)}},
    });

    routes::add<routes::MedicationReminders, UQMedicationRemindMainVC>();
    routes::add<routes::AddMedicationReminder, UQMRAddRemindVC>();
    routes::add<routes::MedicationReminderDetail, UQMedicationRemindDetailVC>();
    routes::add<routes::ScanDrugCode, UQMRScanCodeVC>();
    routes::add<routes::PunchRecord, UQMRSignedRecordVC>();

    shared<UQLocalNotificationManager>();
    shared<ReminderAlerts>();
}
