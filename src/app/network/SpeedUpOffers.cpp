#include "app/network/SpeedUpOffers.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Network.h"
#include "Common/time/OncePerDay.h"
#include "api/SpeedBillCalls.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "platform/controls/Alert.h"
#include "platform/controls/PopupTurn.h"
#include "services/LoginGate.h"
#include "ui/alerts/SpeedServiceOffer.h"
#include "ui/overlays/Messages.h"

namespace {

void inviteVisitor()
{
    OncePerDay::setTodayIsShowPrompt(SpeedUpOffers::VisitorOfferKey);
    showAlert("住院部开通极速上网服务啦~",
              "本院住院部已开通WiFi高速服务，进入本院服务（APP首页右上角）即可开通哦~",
              {AlertAction::cancel("以后再说"), {"登录开通", {appLifetime(), PublicConfig::jumpLogin}}})
        ->outlivePage();
}

void offerIfDue()
{
    if (shell::network().status() != NetworkState::HospitalWifi
        || !ZVCommonTool::getAPModel().isSpeedBillOpen)
        return;
    // The offer can wait for the next occasion, and the department window's countdown cannot.
    if (UQSelectDepartmentWindow::isShowing())
        return;

    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    if (!user.my_isLogin) {
        if (!OncePerDay::todayGetDataShowPrompt(SpeedUpOffers::VisitorOfferKey))
            inviteVisitor();
    } else if (user.is_speed_bill_user == "0" && user.is_in_hospital == "1") {
        if (!OncePerDay::todayGetDataShowPrompt(SpeedServiceOffer::ShownOnKey))
            SpeedServiceOffer::show({appLifetime(), SpeedUpOffers::openBillRequest});
    }
}

} // namespace

void SpeedUpOffers::showWhenDue()
{
    afterOtherPopups({appLifetime(), offerIfDue});
}

void SpeedUpOffers::openBillRequest()
{
    const auto opened = [userId = ZVUser_Info::getUserInfo().my_User_id] {
        if (ZVUser_Info::isMySelf(userId))
            ZVUser_Info::getUserInfo().setSpeedBillUser("1");
        showSuccess("开通成功");
    };
    const auto failed = [](const RequestError& error) {
        if (!error.isRefusal())
            return showError("开通失败");
        toast(error.errorMsg.isEmpty() ? "开通失败" : error.errorMsg);
    };
    HTTPRequest::speedBillOpen({appLifetime(), opened}, {appLifetime(), failed});
}
