#include "ui/factory/Prompts.h"

#include "api/NetworkStateCheck.h"
#include "platform/core/Runtime.h"
#include "services/LoginGate.h"
#include "ui/alerts/UQAlertController.h"
#include "ui/overlays/Messages.h"

namespace {

struct TokenLoseAlert {
    bool isShown = false;
};

} // namespace

Alert* ComponentsFactory::showAlertViewTitle(const QString& title, const QString& message,
                                             Callback<int> onTap, const QString& cancelTitle,
                                             const QStringList& otherTitles)
{
    return UQAlertController::showAlert(
        title, message, cancelTitle, otherTitles,
        {appLifetime(), [onTap](int index, const QString&) { onTap(index); }});
}

Alert* ComponentsFactory::showNetAlert(Action confirmed, Action declined)
{
    // Neither button cancels, so Escape cannot start the download.
    return showAlert(
        "您当前连接网络为2G/3G/4G网络，将耗费流量 ，是否确认下载？   您可以去手机设置-“WIFI”设置中重新连接“Quorin免费无线”网络",
        {}, {{"确认下载", std::move(confirmed)}, {"取消下载", std::move(declined)}});
}

Alert* ComponentsFactory::showTokenLoseAlert(Action onLogInAgain)
{
    setTokenInvalidViewIsShow(true);
    Alert* alert = showAlert("下线通知", "您的账号在另一台终端登录，如非本人操作请拨打客服修改密码或冻结账号",
                             {AlertAction::cancel("重新登录", std::move(onLogInAgain))});
    alert->outlivePage();
    logout();
    return alert;
}

bool ComponentsFactory::tokenInvalidViewIsShow()
{
    return shared<TokenLoseAlert>().isShown;
}

void ComponentsFactory::setTokenInvalidViewIsShow(bool shown)
{
    shared<TokenLoseAlert>().isShown = shown;
}

void ComponentsFactory::tokenInvalid()
{
    logout();
    PublicConfig::authenticateRun({});
}

void ComponentsFactory::judgeNetWork(View* view)
{
    if (Reachability::currentNetWorkState() == NetworkState::None)
        toastInCenter("当前网络错误，去设置下网络吧~", view);
}
