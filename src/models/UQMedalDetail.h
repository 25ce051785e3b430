#pragma once

#include <QJsonValue>
#include <QString>

/// One medal in detail.
struct UQMedalDetail {
    QString des; ///< what earns it
    QString name;
    QString imgUrl;
    bool isFinished = false; ///< the user owns it

    static UQMedalDetail from(const QJsonValue& json);
};
