#include "ads/partners/PartnerCall.h"

#include "Common/http/Address.h"
#include "Common/json/Readers.h"
#include "platform/core/Runtime.h"

bool PartnerCall::require(const QString& name, const QStringList& keys) const
{
    const bool isSet =
        !Address::partner(name).isEmpty()
        && std::ranges::none_of(keys, [](const QString& key) { return configuredKey(key).isEmpty(); });
    if (!isSet)
        Clock::after(0ms, {appLifetime(), [*this] { miss(AdStatistic::NoAd); }});
    return isSet;
}

void PartnerCall::send(HttpRequest request, const Reader& read) const
{
    // Each partner is asked for an advertisement; what is shown is reported apart.
    request.effect = Effect::Read;
    const auto answered = [*this, read](const HttpResponse& response) {
        if (response.error)
            miss(AdStatistic::LoadFailed);
        else
            read(parseJson(response.body));
    };
    HttpClient::send(std::move(request), {appLifetime(), answered});
}

void PartnerCall::miss(AdStatistic reason) const
{
    if (entry)
        entry->recordingByUQadvStatisticsType(reason);
    failure(reason);
}

QString partnerQuery(const Parameters& parameters)
{
    QStringList pairs;
    for (const auto& [key, value] : parameters)
        pairs << key + '=' + QUrl::toPercentEncoding(value, ":/?@!$'()*,;=");
    return pairs.join('&');
}

HttpRequest partnerPost(const QString& url, const QByteArray& body, const QString& contentType)
{
    return {.url = url, .method = "POST", .headers = {{"Content-Type", contentType}}, .body = body};
}
