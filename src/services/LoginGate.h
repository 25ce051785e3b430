#pragma once

#include "platform/core/Callback.h"

class NavigationStack;

/// Guards what only a logged-in user may do. Login pages are recognised by their routes.
namespace PublicConfig {

/// Runs the action for a logged-in user. Anyone else gets the login page, and the action is dropped.
void authenticateRun(const Action& action);
/// The same; the login page always slides in.
void authenticateRun(const Action& action, bool jumpAnima);
/// Here the login page, which opens half a second later on the given stack or the main one, keeps the
/// action to run after the login, and runs `gaveUp` when the user leaves without one.
void authenticateRun(const Action& action, const Action& gaveUp, NavigationStack* nav = nullptr);

/// Opens the login page, unless the user is logged in or one is on top.
void jumpLogin();
/// Whether a login page is on top of the main stack.
bool isCurentLoginVC();
/// Returns to the page below the SMS login page; false when the stack holds no such login page.
bool jumpToLoginSuperVC(NavigationStack* nav = nullptr, bool animated = true);

} // namespace PublicConfig
