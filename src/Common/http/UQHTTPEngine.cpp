#include "Common/http/UQHTTPEngine.h"

#include "Common/http/Address.h"
#include "Common/http/ErrorLog.h"
#include "Common/http/Multipart.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/session/LocalLogout.h"
#include "Common/session/ZVUser_Info.h"
#include "platform/device/Network.h"

namespace {

/// How a kind of request is sent and what follows its reply.
struct Handling {
    Duration timeout = 20s;
    bool acceptsOnlyJsonType = false;
    bool endsExpiredLogin = false;
    bool logsFailure = false;
};

HttpHeaders applicationHeaders()
{
    return {{"os", "2"}, {"version", appVersion()}};
}

/// Which device this is, on which hospital's network, and who uses it.
HttpHeaders identityHeaders()
{
    const ZVUser_Info& user = ZVUser_Info::getUserInfo();
    return {{"sn", ZVCommonTool::getAPModel().ap_sn},
            {"mac", ZVCommonTool::getMac()},
            {"idfa", ZVCommonTool::getIdfaString()},
            {"deviceId", ZVCommonTool::getAppUUID()},
            {"uid", user.my_User_id},
            {"token", user.my_token}};
}

HttpRequest formRequest(const QByteArray& method, Effect effect, const QString& url,
                        const Parameters& parameters)
{
    return {.url = url,
            .method = method,
            .effect = effect,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = encodedQuery(parameters).toLatin1()};
}

bool isAcceptedType(const QString& type, const Handling& handling)
{
    static const QStringList otherTypes{"text/json",   "text/javascript",        "text/plain", "text/html",
                                        "text/x-json", "application/javascript", "image/gif"};
    return type == "application/json" || (!handling.acceptsOnlyJsonType && otherTypes.contains(type));
}

/// A broken exchange comes first, then a wrong content type, then bad JSON, and only then a bad status.
std::optional<RequestError> problemOf(const HttpResponse& response, const QJsonValue& reply,
                                      const Handling& handling)
{
    if (response.error)
        return response.error;

    const bool hasBody = !response.body.trimmed().isEmpty();
    const bool isReadable = isAcceptedType(response.contentType, handling);
    if (hasBody && isReadable && reply.isUndefined())
        return RequestError{.code = RequestError::NotJson,
                            .description = "未能读取数据，因为它的格式不正确",
                            .kind = RequestError::Kind::BadReply};
    if (!response.isOk())
        return RequestError{.code = RequestError::BadReply,
                            .description = QString("请求失败(%1)").arg(response.status)};
    if (hasBody && !isReadable)
        return RequestError{.code = RequestError::BadContentType,
                            .description = "服务器返回了无法识别的内容",
                            .kind = RequestError::Kind::BadReply};
    return std::nullopt;
}

void send(HttpRequest request, Handling handling, OnReply success, OnError failure)
{
    if (!Device::network().isReachable())
        return failure(UQHTTPEngine::noNetWorkError());

    request.timeout = handling.timeout;
    PublicConfig::upDataHttpBodyByRequest(request);
    const auto answered = [=, url = request.url, effect = request.effect,
                           token = ZVUser_Info::getUserInfo().my_token](const HttpResponse& response) {
        const QJsonValue reply = parseJson(response.body);
        std::optional<RequestError> error = problemOf(response, reply, handling);
        if (error) {
            error->readsOnly = effect == Effect::Read;
            error->wasRedirected = response.wasRedirected;
            error->httpStatusCode = response.status;
            error->errorMessage =
                UQHTTPEngine::localDescriptionForHttpStatusCode(response.status, error->description);
            failure(*error);
        } else {
            success(reply);
        }

        const bool saysExpired = error ? error->isUnauthorized() : UQstringForKey(reply, "code") == "401";
        const bool sawToken = Address::isOperatorHost(QUrl(url)) && Address::isOperatorHost(response.url);
        if (handling.endsExpiredLogin && saysExpired && sawToken)
            ComponentsFactory::endExpiredLogin(token);
        if (handling.logsFailure && error)
            dLogFilse(url, *error);
    };
    HttpClient::send(std::move(request), {appLifetime(), answered});
}

} // namespace

UQHTTPEngine& UQHTTPEngine::sharedEngine()
{
    return shared<UQHTTPEngine>();
}

void UQHTTPEngine::requestByGetWithUrl(Effect effect, const QString& url, const Parameters& parameters,
                                       OnReply success, OnError failure)
{
    send({.url = Address::withQuery(url, parameters), .effect = effect},
         {.endsExpiredLogin = true, .logsFailure = true}, success, failure);
}

void UQHTTPEngine::requestByPostWithUrl(Effect effect, const QString& url, const Parameters& parameters,
                                        OnReply success, OnError failure)
{
    send(formRequest("POST", effect, url, parameters), {.endsExpiredLogin = true}, success, failure);
}

void UQHTTPEngine::requestByDeleteWithUrl(const QString& url, const Parameters& parameters, OnReply success,
                                          OnError failure)
{
    send({.url = Address::withQuery(url, parameters), .method = "DELETE"}, {.endsExpiredLogin = true},
         success, failure);
}

void UQHTTPEngine::requestByPutWithUrl(const QString& url, const Parameters& parameters, OnReply success,
                                       OnError failure)
{
    send(formRequest("PUT", Effect::Change, url, parameters), {}, success, failure);
}

void UQHTTPEngine::requestByPostForJsonWithUrl(Effect effect, const QString& url,
                                               const QJsonValue& parameters, OnReply success, OnError failure)
{
    const bool hasBody = parameters.isObject() || parameters.isArray();
    send({.url = url,
          .method = "POST",
          .effect = effect,
          .headers = {{"Content-Type", "application/json"}},
          .body = hasBody ? jsonBytes(parameters) : QByteArray()},
         {.timeout = 15s, .acceptsOnlyJsonType = true}, success, failure);
}

void UQHTTPEngine::requestUploadFileWithURL(const QString& url, const Parameters& parameters,
                                            const QString& fileName, const QByteArray& data, OnReply success,
                                            OnError failure)
{
    send(multipartRequest(url, parameters, {{fileName, "form-data", data}}), {}, success, failure);
}

void UQHTTPEngine::requestUploadImageBatByPostWithUrl(const QString& url, const QList<QByteArray>& imageData,
                                                      const Parameters& parameters, OnReply success,
                                                      OnError failure)
{
    const QString prefix =
        "filid" + Clock::now().toString("yyyyMMddHHmmss") + ZVCommonTool::getAppUUID().left(5);
    QList<MultipartFile> files;
    for (const QByteArray& image : imageData)
        files.append({prefix + QString::number(files.size()) + ".jpeg", "image/png", image});
    send(multipartRequest(url, parameters, files), {}, success, failure);
}

HttpHeaders UQHTTPEngine::allHeaderDict()
{
    return applicationHeaders() + identityHeaders();
}

RequestError UQHTTPEngine::noNetWorkError()
{
    const QString text = "当前网络错误，去设置下网络吧~";
    return {.code = RequestError::NoNetwork,
            .description = text,
            .httpStatusCode = RequestError::NoNetwork,
            .errorMessage = text,
            .kind = RequestError::Kind::NoNetwork};
}

QString UQHTTPEngine::localDescriptionForHttpStatusCode(int status, const QString& defaultDescription)
{
    if (status == 401)
        return "登录已失效，请重新登录!";
    // Without a status the request never had an answer, and the transport's own description says why.
    if (status == 0)
        return defaultDescription;
    if (status < 200 || (status >= 300 && status <= 500) || status == 502 || status == 503)
        return QString("出了点小差错，一会再试试吧(%1)!").arg(status);
    return defaultDescription;
}

void PublicConfig::upDataHttpBodyByRequest(HttpRequest& request)
{
    request.headers += applicationHeaders();
    request.identityHeaders = identityHeaders();
}
