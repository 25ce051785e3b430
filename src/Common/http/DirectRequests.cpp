#include "Common/http/DirectRequests.h"

#include "Common/http/Address.h"
#include "Common/http/ZVHTTPEngine.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"

#include <QJsonArray>

void PublicConfig::requestByUrl(const QString& url, OnReply success, OnError failure)
{
    requestNoEncodeByUrl(Address::escape(url), success, failure);
}

void PublicConfig::requestNoEncodeByUrl(const QString& url, OnReply success, OnError failure)
{
    if (!url.isEmpty())
        ZVHTTPEngine::sharedEngine().httpRequestGetUrl(Effect::Change, url, {}, success, failure);
}

void PublicConfig::requestByPostUrl(const QString& url, const Parameters& postDic, OnReply success,
                                    OnError failure)
{
    if (!url.isEmpty())
        ZVHTTPEngine::sharedEngine().httpRequestPostUrl(Effect::Change, Address::escape(url), postDic,
                                                        success, failure);
}

void PublicConfig::requestArray(const QJsonArray& urls)
{
    for (const QJsonValue url : urls)
        requestByUrl(url.toString());
}

void PublicConfig::requestArray(const QStringList& urls)
{
    requestArray(QJsonArray::fromStringList(urls));
}

void PublicConfig::requestNoEncodeArray(const QJsonArray& urls)
{
    for (const QJsonValue url : urls)
        requestNoEncodeByUrl(url.toString());
}

void PublicConfig::requestNoEncodeArray(const QStringList& urls)
{
    requestNoEncodeArray(QJsonArray::fromStringList(urls));
}

QString PublicConfig::getUserAndTokenStr()
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    return encodedQuery(
        {{"user_id", user.my_User_id}, {"token", user.my_token}, {"device_id", ZVCommonTool::getAppUUID()}});
}
