#pragma once

#include "Common/http/Parameters.h"
#include "Common/http/RequestError.h"

#include <QMap>

/// The entry that request classes call; everything is handed on to UQHTTPEngine.
///
///     ZVHTTPEngine::sharedEngine().httpRequestGetUrl(address, {}, success, failure);
class ZVHTTPEngine {
public:
    static ZVHTTPEngine& sharedEngine();
    /// The type names of the properties that the object's own class declares, by property name.
    static QMap<QString, QString> nsdionaryFromObject(const QObject& object);

    void httpRequestGetUrl(const QString& url, const Parameters& parameters, OnReply success,
                           OnError failure);
    void httpRequestPostUrl(const QString& url, const Parameters& parameters, OnReply success,
                            OnError failure);
    /// "GET", "POST", "DELETE" or "PUT"; any other text sends nothing and calls neither callback.
    void httpRequestUrlWithMethod(const QString& method, const QString& url, const Parameters& parameters,
                                  OnReply success, OnError failure);

    // The same three; the address alone decides whether TLS is used.
    void httpsRequestGetUrl(const QString& url, const Parameters& parameters, OnReply success,
                            OnError failure);
    void httpsRequestPostUrl(const QString& url, const Parameters& parameters, OnReply success,
                             OnError failure);
    void httpsRequestUrlWithMethod(const QString& method, const QString& url, const Parameters& parameters,
                                   OnReply success, OnError failure);
};
