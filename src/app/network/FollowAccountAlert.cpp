#include "app/network/FollowAccountAlert.h"

#include "Common/http/Address.h"
#include "platform/clients/SocialClient.h"
#include "routes/Routes.h"
#include "routes/WebRoutes.h"
#include "services/PageJumps.h"
#include "services/RealNameNotice.h"
#include "services/WifiAlerts.h"
#include "ui/alerts/UQAlertView.h"
#include "ui/overlays/Messages.h"

namespace {

void openWeChat()
{
    if (!SocialClient::openApplication(SocialClient::Service::WeChat))
        toast("未安装微信客户端");
}

} // namespace

void FollowAccountAlert::show(const QString& accountName)
{
    WifiAlerts& alerts = shared<WifiAlerts>();
    if (PublicConfig::cureentIsHomeVC() || !alerts.takeChange() || uqAlert)
        return;

    alerts.followAlertOpened();
    uqAlert = new UQAlertView;
    uqAlert->setPrompt1Title(QString("关注院方微信公众号\"%1\"后点击\"上网\"才能上网哦~").arg(accountName));
    uqAlert->setLeftTitle("查看步骤");
    uqAlert->setRightTitle("立即关注");
    uqAlert->leftBtnClickBlock = {this, &FollowAccountAlert::showSteps};
    uqAlert->rightBtnClickBlock = {this, openWeChat};
    uqAlert->onClose = {this, &FollowAccountAlert::close};
    uqAlert->present();
    uqAlert->outlivePage();
}

void FollowAccountAlert::close()
{
    if (UQAlertView* alert = std::exchange(uqAlert, nullptr))
        alert->dismiss();
    shared<WifiAlerts>().closed();
}

void FollowAccountAlert::hideAlertView()
{
    if (uqAlert)
        close();
    PublicConfig::hideNeedLoginAlert();
    shared<WifiAlerts>().hidden();
}

void FollowAccountAlert::showSteps()
{
    hideAlertView();
    if (routes::mainNav()->topPage() == stepsPage)
        return;
    Page* page = routes::make(routes::Web{.url = Address::make(Base::StaticWeb, "gzwxlc/index.html"),
                                          .title = "如何连网",
                                          .needHideShare = true});
    stepsPage = page;
    routes::mainNav()->push(page);
}
