#include "web/bridge/UQCommonParaInfo.h"

#include "Common/cache/LocalData.h"
#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/location/UQLocationService.h"
#include "Common/network/CommonUtil.h"
#include "Common/network/Reachability.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Push.h"
#include "platform/device/Identity.h"
#include "platform/device/Network.h"
#include "platform/view/Screen.h"
#include "services/SystemSettings.h"

#include <charconv>

namespace {

using Facts = QHash<QString, QString>;

/// Pages have a numbering of their own.
QString connectionCode()
{
    switch (Reachability::currentNetWorkStateUnIncludeInHospital()) {
    case NetworkState::Cellular2G:
        return "1";
    case NetworkState::Cellular3G:
        return "2";
    case NetworkState::HospitalWifi:
    case NetworkState::OtherWifi:
        return "3";
    case NetworkState::Cellular4G:
        return "4";
    default:
        return "5";
    }
}

/// The shortest text that reads back as the same single-precision number.
QString degrees(float value)
{
    std::array<char, 32> text{};
    return QString::fromLatin1(text.data(), std::to_chars(text.begin(), text.end(), value).ptr - text.data());
}

/// The fixed values are the ones that the pages expect of this application.
Facts deviceFacts()
{
    return {
        {"app_version", appVersion()},
        {"notificationstatus", PublicConfig::remoteNotificationHasOpen() ? "open" : "closed"},
        {"osv", Device::systemVersion()},
        {"pkgname", Device::bundleIdentifier()},
        {"appname", Address::encode("Quorin健康")},
        {"ua", CommonUtil::getUserAgentStr()},
        {"pw", QString::number(Screen::Width, 'f', 0)},
        {"ph", QString::number(Screen::Height, 'f', 0)},
        {"os", "1"},
        {"devicetype", "1"},
        {"conn", connectionCode()},
        {"density", QString::number(Device::screenScale(), 'f', 0)},
        {"brand", "apple"},
        {"model", "apple"},
    };
}

/// What tells this device from others, and where it is: the access points' serials name the hospital, and
/// the carrier the network.
Facts identifyingFacts()
{
    const QString advertisingId = ZVCommonTool::getIdfaString();
    Facts facts{
        {"sn", ZVCommonTool::getAPModel().ap_sn},
        {"his_sn", PublicConfig::getLastApsn()},
        {"carrier", UQCommonParaInfo::checkCarrier()},
        {"device_id", ZVCommonTool::getAppUUID()},
        {"jPushid", shell::push().registrationID()},
        {"mac", ZVCommonTool::getMac()},
        {"idfa", advertisingId},
        {"imei", advertisingId},
        {"uuid", advertisingId},
    };
    if (const auto location = UQLocationService::instanceService().location())
        facts.insert({{"Lon", degrees(location->longitude)}, {"Lat", degrees(location->latitude)}});
    return facts;
}

Facts userFacts()
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    Facts facts{{"user_id", user.my_User_id}, {"token", user.my_token}, {"phone", user.my_cellnumber}};
    facts.removeIf([](Facts::iterator fact) { return fact->isEmpty(); });
    return facts;
}

} // namespace

void UQCommonParaInfo::getParaDic(const QString& names, const QUrl& origin, Callback<const QJsonObject&> done)
{
    Facts facts = deviceFacts();
    const bool trusted = Address::isTrustedHost(origin);
    if (trusted) {
        facts.insert(identifyingFacts());
        facts.insert(userFacts());
    }

    const QStringList wanted = names.split(',');
    QJsonObject answer;
    for (const QString& name : wanted) {
        if (facts.contains(name))
            answer[name] = facts[name];
    }
    // The public address, like the local one, says where the device is.
    if (!trusted || !wanted.contains("ip"))
        return done(answer);

    const auto found = [answer, done](const QString& publicAddress) mutable {
        answer["ip"] = publicAddress.isEmpty() ? CommonUtil::getIPAddress(true) : publicAddress;
        done(answer);
    };
    CommonUtil::getInternetIpSuccess({appLifetime(), found});
}

QString UQCommonParaInfo::checkCarrier()
{
    return checkCarrier(Device::carrierNetworkCode());
}

QString UQCommonParaInfo::checkCarrier(const QString& mobileNetworkCode)
{
    const auto isAmong = [&](const QStringList& codes) { return codes.contains(mobileNetworkCode); };
    if (isAmong({"", "00", "02", "07"}))
        return "1";
    if (isAmong({"01", "06"}))
        return "2";
    return isAmong({"03", "05"}) ? "3" : "4";
}
