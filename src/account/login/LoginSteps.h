#pragma once

#include "platform/core/Callback.h"

/// What follows a login, whichever page it was made on.
namespace LoginSteps {

/// Gives the push service the user's alias, and reports the login to the server.
void registerPushAlias(const QString& phone);

/// An in-patient without the speed service, on an access point that has it.
bool isSpeedServiceDue();
/// Offers the service. `done` runs after the choice, when the outcome has been told to the user.
void offerSpeedService(const Action& done);

/// Lets the rest of the application carry on under the new login.
void resumeApplication();

} // namespace LoginSteps
