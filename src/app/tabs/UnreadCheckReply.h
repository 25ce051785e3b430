#pragma once

#include <QJsonValue>
#include <QString>

/// The reply of a check for unread messages.
struct UnreadCheckReply {
    bool isCounted = false; ///< `result` holds `result_code` "200"
    QString now_time;       ///< the server's time

    static UnreadCheckReply from(const QJsonValue& reply);
};
