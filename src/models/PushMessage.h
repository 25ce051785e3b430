#pragma once

#include "Common/shell/Push.h"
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
    /// The push service's own id of the message, to be reported back to it.
    QString serviceId;

    static PushMessage of(const QJsonObject& payload);
    /// The `extras` of a message of the push service's own channel, which bring its type and its address.
    static PushMessage ofExtras(const QJsonObject& message);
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

/// The user's push settings as the server keeps them. Its two readers read the medical-service notices
/// each in its own way.
struct PushState {
    /// The server answers a text instead of the settings while its push service is closed.
    bool serviceClosed = false;
    /// The switches as the settings page shows them: a number, or a text of one, other than 0.
    bool recommendation = false;
    bool medicalServices = false;
    /// The medical-service notices as the push service keeps them: unreadable for a text, or for settings
    /// that hold a `code` of "0"; otherwise on or off by the truth of `jpush_hospital`.
    HospitalPush hospitalPush = HospitalPush::Unreadable;

    static PushState from(const QJsonValue& result);
};
