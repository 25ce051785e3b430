#include "ui/alerts/SpeedServiceOffer.h"

#include "Common/time/OncePerDay.h"
#include "ui/alerts/UQCommonAlertView.h"

void SpeedServiceOffer::show(const Action& confirmed, const Action& declined)
{
    OncePerDay::setTodayIsShowPrompt(ShownOnKey);
    auto* alert =
        new UQCommonAlertView("极速上网信息服务开通", "畅享高速网络服务，\n不限流量畅快上网，仅3元/天。",
                              "开通即收费,费用将在入院押金中扣除。离院后，此院内信息服务将自动关闭不收取费用",
                              "以后再说", "确认开通");
    const auto closing = [alert](const Action& then) {
        return Action{alert, [alert, then] {
                          alert->dismiss();
                          then();
                      }};
    };
    alert->leftBtnClickBlock = closing(declined);
    alert->rightBtnClickBlock = closing(confirmed);
    alert->present();
    alert->outlivePage();
}
