#pragma once

#include <QJsonValue>
#include <QString>

/// One group of the message centre.
struct UQMyMessageModel {
    QString Id; ///< the kind of group
    QString img_url;
    QString title;
    int count = 0;   ///< unread messages
    QString content; ///< of the latest message
    QString lasttime;
    QString h5_url; ///< when set, the group opens as this web page

    static UQMyMessageModel from(const QJsonValue& json);
};

/// The read flag of one kind of message.
struct UQNewReadModel {
    int type = 0;
    bool IsRead = false;

    static UQNewReadModel from(const QJsonValue& json);
};
