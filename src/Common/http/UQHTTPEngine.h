#pragma once

#include "Common/http/HttpClient.h"
#include "Common/http/Parameters.h"

/// Where requests to the operator's servers leave the phone. It adds the common headers, decodes the JSON
/// reply and words failures for the user; the reply's envelope is left to the caller. Each request says what
/// it does at the server (a DELETE, a PUT and an upload always change), and its failure says whether a change
/// may have been done (`RequestError::mayHaveBeenDone()`).
///
/// Without a network the failure callback runs before the operation returns.
class UQHTTPEngine {
public:
    static UQHTTPEngine& sharedEngine();

    // These three end the login, after the callback, when the operator answers 401. A failed GET is
    // also reported to the error log.
    void requestByGetWithUrl(Effect effect, const QString& url, const Parameters& parameters, OnReply success,
                             OnError failure);
    void requestByPostWithUrl(Effect effect, const QString& url, const Parameters& parameters,
                              OnReply success, OnError failure);
    void requestByDeleteWithUrl(const QString& url, const Parameters& parameters, OnReply success,
                                OnError failure);

    void requestByPutWithUrl(const QString& url, const Parameters& parameters, OnReply success,
                             OnError failure);
    void requestByPostForJsonWithUrl(Effect effect, const QString& url, const QJsonValue& parameters,
                                     OnReply success, OnError failure);
    void requestUploadFileWithURL(const QString& url, const Parameters& parameters, const QString& fileName,
                                  const QByteArray& data, OnReply success, OnError failure);
    void requestUploadImageBatByPostWithUrl(const QString& url, const QList<QByteArray>& imageData,
                                            const Parameters& parameters, OnReply success, OnError failure);

    /// The eight common headers as they are now, the device's and the user's among them.
    static HttpHeaders allHeaderDict();
    static RequestError noNetWorkError();
    static QString localDescriptionForHttpStatusCode(int status, const QString& defaultDescription);
};

namespace PublicConfig {

/// Gives a hand-made request the common headers; all but `os` and `version` reach only an operator host.
void upDataHttpBodyByRequest(HttpRequest& request);

} // namespace PublicConfig
