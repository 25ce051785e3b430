#include "wifi/pclogin/PcLoginCode.h"

#include "Common/crypto/Digests.h"
#include "Common/http/Address.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/text/Escaping.h"

namespace {
const QString CenterId = "uyiqjy_ohh";
}

std::optional<PcLoginCode> PcLoginCode::read(const QString& text)
{
    const QStringList parts = text.split('?');
    if (!parts.first().contains("/V2.0/net/openPcNet.json"))
        return std::nullopt;
    const auto query = PublicConfig::getDicBy(parts.value(1, text));
    return PcLoginCode{query.value("sn"), query.value("mac")};
}

QString PcLoginCode::loginAddress() const
{
    const QString key = configuredKey("pc_net_sign");
    if (key.isEmpty())
        return {};
    return Address::make(Base::Main, "net/openPcNet.json",
                         {{"sn", sn},
                          {"mac", mac},
                          {"center_id", CenterId},
                          {"sign", md5HexDigest(QStringList{CenterId, sn, mac, key}.join('|'))},
                          {"user_id", ZVUser_Info::getUserInfo().my_User_id},
                          // The server wants the push token here, not the session's.
                          {"token", ZVCommonTool::getDeviceToken()},
                          {"app_mac", ZVCommonTool::getMac()}});
}
