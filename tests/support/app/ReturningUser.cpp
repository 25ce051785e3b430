#include "support/app/ReturningUser.h"

#include "Common/cache/LocalData.h"
#include "Common/time/OncePerDay.h"
#include "app/guides/UQGuidePagesVC.h"
#include "app/network/SpeedUpOffers.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "platform/core/UserDefaults.h"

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
