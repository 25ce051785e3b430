#include "Common/http/ZVHTTPEngine.h"

#include "Common/http/UQHTTPEngine.h"
#include "platform/core/Runtime.h"

#include <QMetaProperty>

ZVHTTPEngine& ZVHTTPEngine::sharedEngine()
{
    return shared<ZVHTTPEngine>();
}

QMap<QString, QString> ZVHTTPEngine::nsdionaryFromObject(const QObject& object)
{
    const QMetaObject& type = *object.metaObject();
    QMap<QString, QString> typeNames;
    for (int index = type.propertyOffset(); index < type.propertyCount(); ++index)
        typeNames[type.property(index).name()] = type.property(index).typeName();
    return typeNames;
}

void ZVHTTPEngine::httpRequestGetUrl(const QString& url, const Parameters& parameters, OnReply success,
                                     OnError failure)
{
    UQHTTPEngine::sharedEngine().requestByGetWithUrl(url, parameters, success, failure);
}

void ZVHTTPEngine::httpRequestPostUrl(const QString& url, const Parameters& parameters, OnReply success,
                                      OnError failure)
{
    UQHTTPEngine::sharedEngine().requestByPostWithUrl(url, parameters, success, failure);
}

void ZVHTTPEngine::httpRequestUrlWithMethod(const QString& method, const QString& url,
                                            const Parameters& parameters, OnReply success, OnError failure)
{
    UQHTTPEngine& engine = UQHTTPEngine::sharedEngine();
    if (method == "GET")
        engine.requestByGetWithUrl(url, parameters, success, failure);
    else if (method == "POST")
        engine.requestByPostWithUrl(url, parameters, success, failure);
    else if (method == "DELETE")
        engine.requestByDeleteWithUrl(url, parameters, success, failure);
    else if (method == "PUT")
        engine.requestByPutWithUrl(url, parameters, success, failure);
}

void ZVHTTPEngine::httpsRequestGetUrl(const QString& url, const Parameters& parameters, OnReply success,
                                      OnError failure)
{
    httpRequestGetUrl(url, parameters, success, failure);
}

void ZVHTTPEngine::httpsRequestPostUrl(const QString& url, const Parameters& parameters, OnReply success,
                                       OnError failure)
{
    httpRequestPostUrl(url, parameters, success, failure);
}

void ZVHTTPEngine::httpsRequestUrlWithMethod(const QString& method, const QString& url,
                                             const Parameters& parameters, OnReply success, OnError failure)
{
    httpRequestUrlWithMethod(method, url, parameters, success, failure);
}
