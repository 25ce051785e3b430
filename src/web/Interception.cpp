#include "web/Interception.h"

#include "Common/cache/LocalData.h"
#include "Common/http/Address.h"
#include "Common/json/Readers.h"

namespace {

/// A partner that is not set has the empty address, which must match nothing.
bool mentions(const QString& address, const QString& part)
{
    return !part.isEmpty() && address.contains(part);
}

bool isBlacklisted(const QString& address)
{
    QStringList entries = textsOf(PublicConfig::getDataServicesByLocalData("BlackUrl"));
    if (entries.isEmpty())
        entries << Address::partner("blocked_ads", "delivery/yd.do");
    return std::ranges::any_of(entries, [&](const QString& entry) { return mentions(address, entry); });
}

bool isAppStore(const QString& address)
{
    const QString host = QUrl(Address::partner("app_store")).authority();
    return !host.isEmpty() && (address.contains("https://" + host) || address.contains("http://" + host));
}

} // namespace

Interception interceptionOf(const QString& address)
{
    if (mentions(address, Address::partner("weibo_web", "share/share.php?")))
        return {Interception::Refused};
    if (const QString prefix = Address::base(Base::Interception) + '?'; address.startsWith(prefix))
        return {Interception::OperatorAction, address.mid(prefix.size())};
    if (address.contains("http://cmbnprm/"))
        return {Interception::BankResult};
    if (isBlacklisted(address))
        return {Interception::Refused};
    if (address.contains("http://cmbls/cmbKeyboard"))
        return {Interception::BankKeyboard};
    return {isAppStore(address) ? Interception::AppStore : Interception::Allowed};
}
