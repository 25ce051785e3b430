#pragma once

#include <QJsonValue>
#include <QString>

/// An entry of the encyclopaedia, as a search finds it.
struct UQHealthSearchCommonModel {
    QString Id;
    QString title;

    static UQHealthSearchCommonModel from(const QJsonValue& json);
};
