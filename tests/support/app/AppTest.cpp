#include "support/app/AppTest.h"

#include "Common/cache/LocalData.h"
#include "Common/time/OncePerDay.h"
#include "app/Modules.h"
#include "app/guides/UQGuidePagesVC.h"
#include "app/network/SpeedUpOffers.h"
#include "app/start/StartUp.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "platform/core/UserDefaults.h"

#include <QDir>

namespace {

void prepareReturningUser()
{
    UQGuidePagesVC::markAsCompleted();
    PublicConfig::updateDataServicesToLocalData(QJsonArray(), CacheKey::OpenScreenAds);
    if (!followedDepartment())
        followDepartment({.dept_id = "101", .dept_name = "心血管内科", .parent_id = "1"});

    for (const char* seen : {"firstRun45", UQSelectDepartmentWindow::DidDisplayKey})
        UserDefaults::set(seen, true);
    for (const char* prompt : {SpeedUpOffers::VisitorOfferKey, SpeedUpOffers::InPatientOfferKey})
        OncePerDay::setTodayIsShowPrompt(prompt);
}

} // namespace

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
