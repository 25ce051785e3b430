#pragma once

#include <QJsonValue>
#include <QString>

/// The user's mutual-help statistics; all empty unless they are to be shown.
struct UQHuzhuTopModel {
    bool display = false;
    QString h5_url;
    QString dashang;    ///< rewards given
    QString dianzan;    ///< likes given
    QString huida;      ///< answers written
    QString beicaina;   ///< answers adopted
    QString beidianzan; ///< likes received

    static UQHuzhuTopModel from(const QJsonValue& json);
};
