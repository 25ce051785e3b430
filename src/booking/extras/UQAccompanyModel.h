#pragma once

#include <QJsonValue>
#include <QString>

/// A booking of someone who goes to the doctor with the patient.
struct UQAccompanyModel {
    QString hospitalName;
    QString type;
    QString time;
    QString name;
    QString money;
    bool isFinish = false;
    bool isComment = false;

    static UQAccompanyModel from(const QJsonValue& json);
};
