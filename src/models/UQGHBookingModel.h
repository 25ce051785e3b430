#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// One bookable slot.
struct UQGHBookingModelItem {
    QString Id;  ///< the sequence number shown
    QString Nid; ///< sent as hao_code
    QString GhTime;

    static UQGHBookingModelItem from(const QJsonValue& json);
};

/// One day of a doctor's slots.
struct UQGHBookingModel {
    QString DateTime;
    QString DoctorPost; ///< the registration type
    QString Price;
    int HaoType = 0; ///< 2: slots are open
    QString HosName;
    QList<UQGHBookingModelItem> arrayList;
    bool isExpansion = false; ///< the doctor page shows its slots

    static UQGHBookingModel from(const QJsonValue& json);
};

/// What the confirmation page is told about the slot to book.
struct UQGHBookingInputModel {
    QString HospitalName;
    QString DepartmentName;
    QString DoctorName;
    QString DisplayID; ///< the slot's sequence number
    QString BookingTime;
    QString price;
    QString Nid; ///< the slot's code
};
