#pragma once

#include <QJsonValue>

/// The kinds of push message that the shell tells apart. The home page opens the others.
enum class PushType {
    Silent = 1,
    LoggedInElsewhere = 2,
    WebAlert = 3,
    WebPage = 4,
    Product = 5,
    QueueCall = 6,
    Report = 7,
    Bill = 8,
    Booking = 9,
    ReviewDue = 10,
    Topic = 11,
    LiveTv = 13,
    Answer = 14,
    Reply = 15,
    CircleMessage = 16,
    CircleReply = 17,
    Pedometer = 24,
    NetworkHint = 25,
};

/// May be a value without a name; that is so for a missing or unreadable `type` as well.
PushType pushTypeOf(const QJsonValue& payload);

/// What the banner says of a message that arrives while the application is active.
QString pushBannerText(const QJsonValue& payload);
