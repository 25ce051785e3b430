#include "support/app/AppTest.h"

#include "app/Modules.h"
#include "app/start/StartUp.h"
#include "support/app/ReturningUser.h"

#include <QDir>

void AppTest::didLaunch()
{
    sandbox.call("sandbox/ads", {{"empty_slot", showsPopUpAd ? "" : "quorin_pop"}});
    registerModules();
    if (preparesProfile)
        prepareReturningUser();
    delegate.emplace().didFinishLaunching();
    advance(StartUp::LaunchHold);
}

void AppTest::freshInstall()
{
    quit();
    QDir(profileFolder()).removeRecursively();
    sandbox.clearRequests();
    restartAsLeft();
}

void AppTest::restartAsLeft()
{
    preparesProfile = false;
    restart();
}
