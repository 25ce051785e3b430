#pragma once

#include "models/PushType.h"

#include <QJsonObject>
#include <QJsonValue>

/// A push message's payload, read once. Missing texts are empty, missing ids 0.
struct PushMessage {
    /// Read from the payload's `type` as a decimal text or number; one without a name for anything else.
    PushType type = PushType::Other;
    /// Of a booking message: "1" for a new booking, another value for a cancelled one.
    QString status;

    QString bookingId;
    QString doctorCode;
    QString doctorName;
    QString departmentCode;
    QString departmentName;
    qint64 postId = 0;
    qint64 topicId = 0;
    QString productType;
    qint64 productId = 0;

    /// The page of a web message or of the points mall.
    QString page;
    /// The page of any other message.
    QString url;
    /// The page that a web alert's button opens.
    QString wapUrl;
    QString title;
    /// The web page's own title, and the text of the system's alert, which stands in for it.
    QString webTitle;
    QString alert;
    QString content;

    static PushMessage of(const QJsonObject& payload);
};

/// A push message kept for the user.
struct PushRecord {
    QString push_record_id;
    QString content;
    /// "0" unread, "1" read; anything else counts as unread.
    QString isread;

    bool isUnread() const { return isread.toInt() == 0; }
    static PushRecord from(const QJsonValue& json);
};
