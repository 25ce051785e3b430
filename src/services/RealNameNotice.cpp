#include "services/RealNameNotice.h"

#include "platform/controls/Alert.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "services/WifiAlerts.h"

namespace {

struct OpenNotice : QPointer<Alert> {};

void noticeClosed()
{
    shared<WifiAlerts>().closed();
}

void loginChosen()
{
    noticeClosed();
    PublicConfig::jumpLogin();
}

} // namespace

void PublicConfig::showNeedLoginAlert()
{
    QPointer<Alert>& notice = shared<OpenNotice>();
    WifiAlerts& alerts = shared<WifiAlerts>();
    if (cureentIsHomeVC() || notice || !alerts.takeChange())
        return;

    alerts.noticeOpened();
    notice = showAlert("", "根据公安部要求，公共场所使用无线网络需要实名认证，给您带来不便敬请谅解。",
                       {AlertAction::cancel("取消", {appLifetime(), noticeClosed}),
                        {"立即登录", {appLifetime(), loginChosen}}});
    notice->outlivePage();
}

void PublicConfig::hideNeedLoginAlert()
{
    if (Alert* notice = shared<OpenNotice>())
        notice->dismiss();
}
