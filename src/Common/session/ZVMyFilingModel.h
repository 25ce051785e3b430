#pragma once

#include <QJsonValue>
#include <QString>

/// A patient for whom the user books.
struct ZVMyFilingModel {
    bool isCreate = false; ///< holds a patient from the server
    QString TrueName;
    QString Cid; ///< hospital card number
    int Sex = 0;
    QString Phone;
    QString Address;
    QString IDCard;
    QString Id;

    static ZVMyFilingModel from(const QJsonValue& json);
    /// The one shared patient, emptied at every logout.
    static ZVMyFilingModel& share();
    static void setDataWith(const ZVMyFilingModel& patient);
    static void clear();
};
