#pragma once

#include "models/PushType.h"

#include <QJsonValue>

/// May be a value without a name; that is so for a missing or unreadable `type` as well.
PushType pushTypeOf(const QJsonValue& payload);

/// What the banner says of a message that arrives while the application is active.
QString pushBannerText(const QJsonValue& payload);
