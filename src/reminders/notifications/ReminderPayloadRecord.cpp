#include "reminders/notifications/ReminderPayloadRecord.h"

#include "Common/json/Readers.h"

ReminderPayloadRecord ReminderPayloadRecord::from(const QJsonValue& json)
{
    return {.type = json["type"].toString(),
            .timing = UQstringForKey(json, "timing"),
            .isLast = boolForKey(json, "isLast"),
            .hasRing = boolForKey(json, "hasRing"),
            .hasShake = boolForKey(json, "hasShake"),
            .projectId = longForKey(json, "projectId")};
}
