#include "Common/http/ErrorLog.h"

#include "Common/http/Address.h"
#include "Common/http/UQHTTPEngine.h"
#include "platform/clients/Analytics.h"

#include <QRegularExpression>

namespace {

QString withoutSecrets(QString address)
{
    static const QRegularExpression secretPair("([?&](?:password|new_pwd|pre_pwd|token|valicode)=)[^&#]*",
                                               QRegularExpression::CaseInsensitiveOption);
    return address.replace(secretPair, "\\1");
}

} // namespace

void dLogFilse(const QString& failedAddress, const RequestError& error)
{
    if (error.code == RequestError::NotJson || failedAddress.isEmpty())
        return;

    HttpRequest report{.url = Address::make(Base::Main, "data/saveAppInvokeErrorLog.json",
                                            {{"url", withoutSecrets(failedAddress)}})};
    PublicConfig::upDataHttpBodyByRequest(report);
    HttpClient::send(report);

    const QString withoutQuery = failedAddress.section('?', 0, 0);
    Analytics::event("fwjkcallfail", withoutQuery);
    if (error.isUnauthorized())
        Analytics::event("net401", withoutQuery);
}
