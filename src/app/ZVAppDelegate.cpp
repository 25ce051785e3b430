#include "app/ZVAppDelegate.h"

#include "Common/location/UQLocationService.h"
#include "app/lifecycle/AppLifeCycle.h"
#include "app/lifecycle/AppStore.h"
#include "app/lifecycle/FullDiskNotice.h"
#include "app/network/NetworkStatus.h"
#include "app/outside/OpenedAddresses.h"
#include "app/outside/WeChatLogin.h"
#include "app/push/PushService.h"
#include "app/start/StartUp.h"
#include "app/start/StartUpRequests.h"
#include "platform/pages/NavigationStack.h"
#include "routes/Routes.h"
#include "services/LoginGate.h"
#include "ui/factory/Prompts.h"
#include "ui/overlays/Messages.h"

struct ZVAppDelegate::Collaborators {
    NetworkStatus network;
    PushService push;
    WeChatLogin weChatLogin;
    StartUp startUp;
    AppLifeCycle lifeCycle{network};
    FullDiskNotice fullDisk;
};

ZVAppDelegate::ZVAppDelegate() : parts(std::make_unique<Collaborators>())
{
    parts->lifeCycle.onLongAbsence = {&parts->startUp, &StartUp::showSplashAgain};
    parts->startUp.didShowMainInterface = {&parts->push, &PushService::mainInterfaceShown};
}

ZVAppDelegate::~ZVAppDelegate() = default;

void ZVAppDelegate::didFinishLaunching(const QString& address)
{
    parts->startUp.begin(!address.isEmpty());
    if (!address.isEmpty())
        openURL(address);
}

bool ZVAppDelegate::openURL(const QString& address)
{
    if (OpenedAddresses::senderOf(address) == OpenedAddresses::Sender::Unknown)
        return true;
    qWarning("Ignored an address that answers for a payment or social client");
    return false;
}

void ZVAppDelegate::layoutNotificationAndLocation()
{
    if (std::exchange(hasStartedLocationAndPush, true))
        return;
    UQLocationService::instanceService().startLocation();
    parts->push.configurePushAPI();
}

void ZVAppDelegate::checkVersion()
{
    AppStore::checkVersion();
}

void ZVAppDelegate::jumpAppstore()
{
    AppStore::jumpAppstore();
}

void ZVAppDelegate::showTokenLoseAlert()
{
    if (!ComponentsFactory::tokenInvalidViewIsShow())
        ComponentsFactory::showTokenLoseAlert({appLifetime(), PublicConfig::jumpLogin});
}

void ZVAppDelegate::showLogoutErrerPrompt()
{
    toast("您的登录状态已过期,请重新登录");
}

void ZVAppDelegate::popMainPage()
{
    if (NavigationStack* mainNav = routes::mainNav())
        mainNav->pop();
}

bool ZVAppDelegate::authorizeComplete() const
{
    return StartUpRequests::authorizeComplete();
}
