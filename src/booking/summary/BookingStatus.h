#pragma once

#include "platform/pictures/Picture.h"

/// The values of a booking's `subStatus` that pages tell apart.
namespace BookingStatus {

inline const QString Cancelled = QStringLiteral("3");
inline const QString Cancelling = QStringLiteral("7");
inline const QString Pending = QStringLiteral("9");
inline const QString Failed = QStringLiteral("10");

/// The code with which the server answers a cancellation that the hospital has yet to confirm.
inline const QString CancellingCode = QStringLiteral("20001");

/// The badge that names the status; none for an unknown one.
Picture badgeOf(const QString& status);
/// The status that the code of a cancellation's reply leads to; empty when that is a refusal.
QString afterCancelling(const QString& code);

} // namespace BookingStatus
