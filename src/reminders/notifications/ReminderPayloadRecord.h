#pragma once

#include <QJsonValue>
#include <QString>

/// What a scheduled notification keeps of its reminder, read back when it falls due or is opened.
struct ReminderPayloadRecord {
    QString type; ///< one of ReminderType
    QString timing;
    bool isLast = false; ///< the last dose of a medication plan
    bool hasRing = false;
    bool hasShake = false;
    qint64 projectId = 0; ///< the examination's

    static ReminderPayloadRecord from(const QJsonValue& json);
};
