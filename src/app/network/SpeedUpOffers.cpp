#include "app/network/SpeedUpOffers.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/State.h"
#include "Common/time/OncePerDay.h"
#include "api/SpeedBillCalls.h"
#include "home/department/UQSelectDepartmentWindow.h"
#include "platform/controls/Alert.h"
#include "services/LoginGate.h"
#include "ui/alerts/UQCommonAlertView.h"
#include "ui/overlays/Messages.h"

namespace {

/// True once a day.
bool takeTodaysTurn(const QString& key)
{
    if (OncePerDay::todayGetDataShowPrompt(key))
        return false;
    OncePerDay::setTodayIsShowPrompt(key);
    return true;
}

void inviteVisitor()
{
    showAlert("住院部开通极速上网服务啦~",
              "本院住院部已开通WiFi高速服务，进入本院服务（APP首页右上角）即可开通哦~",
              {AlertAction::cancel("以后再说"), {"登录开通", {appLifetime(), PublicConfig::jumpLogin}}});
}

void inviteInPatient()
{
    auto* offer =
        new UQCommonAlertView("极速上网信息服务开通", "畅享高速网络服务，\n不限流量畅快上网，仅3元/天。",
                              "开通即收费,费用将在入院押金中扣除。离院后，此院内信息服务将自动关闭不收取费用",
                              "以后再说", "确认开通");
    offer->leftBtnClickBlock = {offer, [offer] { offer->dismiss(); }};
    offer->rightBtnClickBlock = {offer, [offer] {
                                     offer->dismiss();
                                     SpeedUpOffers::openBillRequest();
                                 }};
    offer->present();
}

} // namespace

void SpeedUpOffers::showWhenDue()
{
    if (shell::state().statusExt != NetworkState::HospitalWifi || !ZVCommonTool::getAPModel().isSpeedBillOpen)
        return;
    // The offer can wait for the next occasion, and the department window's countdown cannot.
    if (UQSelectDepartmentWindow::isShowing())
        return;
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    if (!user.my_isLogin) {
        if (takeTodaysTurn(VisitorOfferKey))
            inviteVisitor();
    } else if (user.is_speed_bill_user == "0" && user.is_in_hospital == "1") {
        if (takeTodaysTurn(InPatientOfferKey))
            inviteInPatient();
    }
}

void SpeedUpOffers::openBillRequest()
{
    const auto answered = [userId = ZVUser_Info::getUserInfo().my_User_id](const QJsonValue& reply) {
        if (!isSuccess(reply))
            return toast(errorMsgOf(reply).isEmpty() ? "开通失败" : errorMsgOf(reply));
        if (ZVUser_Info::isMySelf(userId))
            ZVUser_Info::getUserInfo().setSpeedBillUser("1");
        showSuccess("开通成功");
    };
    HTTPRequest::speedBillOpen({appLifetime(), answered}, {appLifetime(), [] { showError("开通失败"); }});
}
