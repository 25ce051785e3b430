#pragma once

#include <QJsonValue>
#include <QString>

/// A topic of the health circles.
struct UQTalkingModel {
    qint64 talkingId = 0;
    int type = 0; ///< 0: no mark, 1: hot, otherwise recommended
    QString imageUrlStr;
    QString talkingName;
    QString des;
    qint64 readCount = 0;
    qint64 joinCount = 0;
    QString shareUrl;
    QString nickName; ///< its host
    QString backgroundImageUrlStr;
    qint64 tieziCount = 0;
    QString h5Url; ///< empty: no detail page

    static UQTalkingModel from(const QJsonValue& json);
};
