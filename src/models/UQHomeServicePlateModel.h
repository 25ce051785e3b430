#pragma once

#include <QJsonValue>
#include <QString>

/// One tool of the tools strip.
struct UQHomeServicePlateModel {
    enum Kind { SpeedUp = 1, VisitAssistant, FindHealth, SignIn, EarlyBird };

    QString name;
    qint64 type = 0; ///< a Kind, or one that this version does not know
    QString img_url;

    static UQHomeServicePlateModel from(const QJsonValue& json);
};
