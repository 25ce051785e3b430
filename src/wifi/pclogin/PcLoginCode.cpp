#include "wifi/pclogin/PcLoginCode.h"

#include "Common/text/Escaping.h"

std::optional<PcLoginCode> PcLoginCode::read(const QString& text)
{
    const QStringList parts = text.split('?');
    if (!parts.first().contains("/V2.0/net/openPcNet.json"))
        return std::nullopt;
    const auto query = PublicConfig::getDicBy(parts.value(1, text));
    return PcLoginCode{query.value("sn"), query.value("mac")};
}
