#include "account/login/LoginSteps.h"

#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Network.h"
#include "Common/shell/Push.h"
#include "account/form/FormMessages.h"
#include "api/AccountCalls.h"
#include "api/SpeedBillCalls.h"
#include "ui/alerts/SpeedServiceOffer.h"
#include "ui/factory/Prompts.h"
#include "ui/overlays/Messages.h"

namespace {

void openSpeedService(const Action& done)
{
    const auto opened = [done] {
        ZVUser_Info::getUserInfo().setSpeedBillUser("1");
        showSuccess("开通成功");
        done();
    };
    const auto failed = [done](const RequestError& error) {
        toast(failureText(error));
        // A refusal has told its own story; after any other failure the login is still news.
        if (!error.isRefusal())
            showSuccess("登录成功");
        done();
    };
    HTTPRequest::speedBillOpen({appLifetime(), opened}, {appLifetime(), failed});
}

} // namespace

void LoginSteps::storeSession(const QJsonObject& user)
{
    ZVUser_Info::getUserInfo().loadData(user);
    shell::myCenter().doLoginSueccs(user);
}

void LoginSteps::registerPushAlias(const QString& phone)
{
    const QString alias = ZVCommonTool::getAliasByuserName(phone);
    ZVCommonTool::saveAlisa(alias);
    shell::push().setAlias(alias);
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    HTTPRequest::loginSuccessUploadWithUser_id(user.my_User_id, alias, user.my_token,
                                               shell::push().registrationID(), {}, {});
}

bool LoginSteps::isSpeedServiceDue()
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    return ZVCommonTool::getAPModel().isSpeedBillOpen && user.is_speed_bill_user == "0"
           && user.is_in_hospital == "1";
}

void LoginSteps::offerSpeedService(const Action& done)
{
    const auto declined = [done] {
        showSuccess("登录成功");
        done();
    };
    SpeedServiceOffer::show({appLifetime(), [done] { openSpeedService(done); }}, {appLifetime(), declined});
}

void LoginSteps::resumeApplication()
{
    ComponentsFactory::setTokenInvalidViewIsShow(false);
    shell::network().startNetWorkRequest();
    Notifications::ShowNavBar.post();
}

void LoginSteps::tellOpener(const Action& loginSuccess)
{
    Clock::after(100ms, loginSuccess);
}
