#pragma once

#include "Common/http/RequestError.h"

#include <QDateTime>

/// The hours of counting that the server has yet to accept.
///
/// An hour is kept in the profile, with the user who counted it, from the moment it ends until the server has
/// it, so that neither a failed upload nor a closed application loses it. When the profile cannot take it, on
/// a full disk, memory keeps it while the application runs. A kept hour is sent again under its own user
/// only.
namespace UnsentFetalRecords {

/// Keeps the hour for `user`, unless it is kept already, and sends it. One hour is on its way at most once.
void send(const QString& user, int count, const QDateTime& start, Action sent, OnError failed);
/// Whether an hour of `user` that began then still waits for the server.
bool holds(const QString& user, const QDateTime& start);
/// Whether that waiting hour is held in memory only, since the profile could not take it.
bool isLostOnQuit(const QString& user, const QDateTime& start);
/// Sends the waiting hours of the user who is logged in, but those already on their way.
void sendAgain();
/// From now on waiting hours are sent again whenever the network comes back and whenever a user logs in.
void sendWhenPossible();

} // namespace UnsentFetalRecords
