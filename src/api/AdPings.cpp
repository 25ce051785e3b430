#include "api/AdPings.h"

#include "Common/http/HttpClient.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/network/CommonUtil.h"

void UQPointsShopRequest::showSecondHandRequest(const QString& url)
{
    httpAsynchronousRequest(replaceUrlStrForSecondHand(url));
}

void UQPointsShopRequest::clickSecondHandRequest(const QString& url)
{
    httpAsynchronousRequest(replaceUrlStrForSecondHand(url));
}

void UQPointsShopRequest::httpAsynchronousRequest(const QString& url)
{
    if (!url.isEmpty())
        HttpClient::send({.url = url, .timeout = 10s, .headersOnly = true});
}

QString UQPointsShopRequest::replaceUrlStrForSecondHand(const QString& url)
{
    const QString mac = QUrl::toPercentEncoding(ZVCommonTool::getMac(), ":");
    return QString(url)
        .replace("__OS__", "1")
        .replace("__IP__", CommonUtil::getIPAddress(true))
        .replace("__IDFA__", ZVCommonTool::getIdfaString())
        .replace("__MAC1__", mac)
        .replace("__MAC__", QString(mac).remove(':'));
}
