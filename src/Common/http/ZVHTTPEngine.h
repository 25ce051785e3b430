#pragma once

#include "Common/http/HttpClient.h"
#include "Common/http/Parameters.h"

#include <QMap>

/// The entry that request classes call; everything is handed on to UQHTTPEngine. Each call says first
/// whether it reads or changes something at the server.
///
///     ZVHTTPEngine::sharedEngine().httpRequestGetUrl(Effect::Read, address, {}, success, failure);
class ZVHTTPEngine {
public:
    static ZVHTTPEngine& sharedEngine();
    /// The type names of the properties that the object's own class declares, by property name.
    static QMap<QString, QString> nsdionaryFromObject(const QObject& object);

    void httpRequestGetUrl(Effect effect, const QString& url, const Parameters& parameters, OnReply success,
                           OnError failure);
    void httpRequestPostUrl(Effect effect, const QString& url, const Parameters& parameters, OnReply success,
                            OnError failure);
    /// "GET", "POST", "DELETE" or "PUT"; any other text sends nothing and calls neither callback. A DELETE or
    /// a PUT always changes.
    void httpRequestUrlWithMethod(Effect effect, const QString& method, const QString& url,
                                  const Parameters& parameters, OnReply success, OnError failure);

    // The same three; the address alone decides whether TLS is used.
    void httpsRequestGetUrl(Effect effect, const QString& url, const Parameters& parameters, OnReply success,
                            OnError failure);
    void httpsRequestPostUrl(Effect effect, const QString& url, const Parameters& parameters, OnReply success,
                             OnError failure);
    void httpsRequestUrlWithMethod(Effect effect, const QString& method, const QString& url,
                                   const Parameters& parameters, OnReply success, OnError failure);
};
