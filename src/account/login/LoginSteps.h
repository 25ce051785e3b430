#pragma once

#include "platform/core/Callback.h"

#include <QJsonObject>

/// What follows a login, whichever page it was made on.
namespace LoginSteps {

/// Stores the session and has my center announce it.
void storeSession(const QJsonObject& user);
/// Gives the push service the user's alias, and reports the login to the server.
void registerPushAlias(const QString& phone);

/// An in-patient without the speed service, on an access point that has it.
bool isSpeedServiceDue();
/// Offers the service. `done` runs after the choice, when the outcome has been told to the user.
void offerSpeedService(const Action& done);

/// Lets the rest of the application carry on under the new login.
void resumeApplication();
/// Runs the opener's action once the login pages are on their way out.
void tellOpener(const Action& loginSuccess);

} // namespace LoginSteps
