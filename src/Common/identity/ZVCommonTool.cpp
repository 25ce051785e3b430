#include "Common/identity/ZVCommonTool.h"

#include "Common/cache/DefaultsKeys.h"
#include "platform/core/Runtime.h"
#include "platform/core/SecretStore.h"
#include "platform/core/UserDefaults.h"
#include "platform/device/Identity.h"

namespace {
constexpr auto PasswordSecret = "zv_password";
}

QString ZVCommonTool::getAppUUID()
{
    if (UserDefaults::text(DefaultsKey::InstallationId).isEmpty())
        UserDefaults::set(DefaultsKey::InstallationId, Device::newUuid());
    return UserDefaults::text(DefaultsKey::InstallationId);
}

QString ZVCommonTool::getIdfaString()
{
    return Device::advertisingIdentifier();
}

QString ZVCommonTool::getMac()
{
    return UserDefaults::text(DefaultsKey::Mac);
}

void ZVCommonTool::saveMac(const QString& mac)
{
    UserDefaults::set(DefaultsKey::Mac, mac);
}

QString ZVCommonTool::getDeviceToken()
{
    return UserDefaults::text(DefaultsKey::DeviceToken);
}

void ZVCommonTool::saveDeviceToken(const QString& hexToken)
{
    UserDefaults::set(DefaultsKey::DeviceToken, hexToken);
}

ZVAPModel& ZVCommonTool::getAPModel()
{
    return shared<ZVAPModel>();
}

void ZVCommonTool::setAPModel(const QJsonValue& dic)
{
    if (dic.isObject())
        getAPModel().setValueWithDic(dic);
    else
        getAPModel().initWithDefalut();
}

bool ZVCommonTool::isInHospital()
{
    return getAPModel().ap_sn != NoAccessPointSerial;
}

QString ZVCommonTool::getRandomAlias()
{
    return Device::newUuid().replace('-', '_');
}

QString ZVCommonTool::getAlias()
{
    return UserDefaults::text(DefaultsKey::PushAlias);
}

void ZVCommonTool::saveAlisa(const QString& alias)
{
    UserDefaults::set(DefaultsKey::PushAlias, alias);
}

void ZVCommonTool::cleanAlisa()
{
    saveAlisa("");
}

QString ZVCommonTool::getAliasByuserName(const QString& userName)
{
    const bool isSameUser =
        !userName.isEmpty() && userName == UserDefaults::text(DefaultsKey::LastLoginUserName);
    UserDefaults::set(DefaultsKey::LastLoginUserName, userName);
    return isSameUser && !getAlias().isEmpty() ? getAlias() : getRandomAlias();
}

void ZVCommonTool::savePassword(const QString& password)
{
    SecretStore::set(PasswordSecret, password, SecretStore::WithoutKeyring::Forget);
}

QString ZVCommonTool::getPassword()
{
    return SecretStore::value(PasswordSecret);
}

void ZVCommonTool::cleanPassword()
{
    SecretStore::remove(PasswordSecret);
}

void ZVCommonTool::saveUserName(const QString& userName)
{
    UserDefaults::set(DefaultsKey::UserName, userName);
}

QString ZVCommonTool::getUserName()
{
    return UserDefaults::text(DefaultsKey::UserName);
}

void ZVCommonTool::cleanUserName()
{
    saveUserName("");
}
