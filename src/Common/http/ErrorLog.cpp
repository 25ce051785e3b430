#include "Common/http/ErrorLog.h"

#include "Common/http/Address.h"
#include "Common/http/UQHTTPEngine.h"
#include "platform/clients/Analytics.h"

#include <QSet>

namespace {

/// Parameters whose values say how the application asked, never who asked or what about.
const QSet<QString> HarmlessParameters{"app_version", "version", "os",       "platform_os",
                                       "pageNo",      "pageno",  "pageSize", "pagesize"};

/// The address up to its query, and the names of its parameters: their values may be a phone number, an ID
/// number, an account or a password.
QString withoutValues(const QString& address)
{
    const QString withoutFragment = address.section('#', 0, 0);
    const qsizetype queryStart = withoutFragment.indexOf('?');
    if (queryStart < 0)
        return withoutFragment;
    QStringList pairs;
    for (const QString& pair : withoutFragment.mid(queryStart + 1).split('&', Qt::SkipEmptyParts)) {
        const QString name = pair.section('=', 0, 0);
        pairs << (HarmlessParameters.contains(name) ? pair : name + '=');
    }
    return withoutFragment.left(queryStart + 1) + pairs.join('&');
}

} // namespace

void dLogFilse(const QString& failedAddress, const RequestError& error)
{
    if (error.code == RequestError::NotJson || failedAddress.isEmpty())
        return;

    HttpRequest report{.url = Address::make(Base::Main, "data/saveAppInvokeErrorLog.json",
                                            {{"url", withoutValues(failedAddress)}})};
    PublicConfig::upDataHttpBodyByRequest(report);
    HttpClient::send(report);

    const QString withoutQuery = failedAddress.section('#', 0, 0).section('?', 0, 0);
    Analytics::event("fwjkcallfail", withoutQuery);
    if (error.isUnauthorized())
        Analytics::event("net401", withoutQuery);
}
