#pragma once

#include "app/start/Splash.h"
#include "platform/core/Clock.h"

/// The way from the launch picture, by the guide pages or the splash, to the main interface.
class StartUp : public QObject {
public:
    /// The launch picture shows for this long before anything else does.
    static constexpr Duration LaunchHold = 1s;

    StartUp();

    static void showLaunchPicture();

    /// An application that was started to open something shows no splash.
    void begin(bool hasErrand);
    /// Shows the splash over the main interface, unless the home page has an advertisement of its own up.
    void showSplashAgain();

    /// The main interface has been built, after the guide or the splash.
    Action didShowMainInterface;

private:
    void afterHold(bool hasErrand);
    void showFirstScreen(bool hasErrand);
    void showBoot();
    /// Only the first call builds it.
    void showMainInterface();

    Splash splash;
    bool hasMainInterface = false;
};
