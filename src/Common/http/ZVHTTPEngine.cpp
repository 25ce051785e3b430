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

void ZVHTTPEngine::httpRequestGetUrl(Effect effect, const QString& url, const Parameters& parameters,
                                     OnReply success, OnError failure)
{
    UQHTTPEngine::sharedEngine().requestByGetWithUrl(effect, url, parameters, success, failure);
}

void ZVHTTPEngine::httpRequestPostUrl(Effect effect, const QString& url, const Parameters& parameters,
                                      OnReply success, OnError failure)
{
    UQHTTPEngine::sharedEngine().requestByPostWithUrl(effect, url, parameters, success, failure);
}

void ZVHTTPEngine::httpRequestUrlWithMethod(Effect effect, const QString& method, const QString& url,
                                            const Parameters& parameters, OnReply success, OnError failure)
{
    UQHTTPEngine& engine = UQHTTPEngine::sharedEngine();
    if (method == "GET")
        engine.requestByGetWithUrl(effect, url, parameters, success, failure);
    else if (method == "POST")
        engine.requestByPostWithUrl(effect, url, parameters, success, failure);
    else if (method == "DELETE")
        engine.requestByDeleteWithUrl(url, parameters, success, failure);
    else if (method == "PUT")
        engine.requestByPutWithUrl(url, parameters, success, failure);
}

void ZVHTTPEngine::httpsRequestGetUrl(Effect effect, const QString& url, const Parameters& parameters,
                                      OnReply success, OnError failure)
{
    httpRequestGetUrl(effect, url, parameters, success, failure);
}

void ZVHTTPEngine::httpsRequestPostUrl(Effect effect, const QString& url, const Parameters& parameters,
                                       OnReply success, OnError failure)
{
    httpRequestPostUrl(effect, url, parameters, success, failure);
}

void ZVHTTPEngine::httpsRequestUrlWithMethod(Effect effect, const QString& method, const QString& url,
                                             const Parameters& parameters, OnReply success, OnError failure)
{
    httpRequestUrlWithMethod(effect, method, url, parameters, success, failure);
}
