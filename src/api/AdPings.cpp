#include "api/AdPings.h"

#include "Common/http/HttpClient.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/network/CommonUtil.h"

void UQPointsShopRequest::showSecondHandRequest(const QString& url, Device device)
{
    httpAsynchronousRequest(replaceUrlStrForSecondHand(url, device));
}

void UQPointsShopRequest::clickSecondHandRequest(const QString& url, Device device)
{
    httpAsynchronousRequest(replaceUrlStrForSecondHand(url, device));
}

void UQPointsShopRequest::httpAsynchronousRequest(const QString& url)
{
    // The advertiser counts the click.
    if (!url.isEmpty())
        HttpClient::send({.url = url, .effect = Effect::Change, .timeout = 10s, .headersOnly = true});
}

QString UQPointsShopRequest::replaceUrlStrForSecondHand(const QString& url, Device device)
{
    const bool named = device == Device::Named;
    const QString mac = named ? QUrl::toPercentEncoding(ZVCommonTool::getMac(), ":") : QString();
    return QString(url)
        .replace("__OS__", "1")
        .replace("__IP__", named ? CommonUtil::getIPAddress(true) : QString())
        .replace("__IDFA__", named ? ZVCommonTool::getIdfaString() : QString())
        .replace("__MAC1__", mac)
        .replace("__MAC__", QString(mac).remove(':'));
}
