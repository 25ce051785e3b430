#include "api/frame/PictureUpload.h"

#include "Common/http/Address.h"
#include "Common/http/HttpClient.h"
#include "Common/http/UQHTTPEngine.h"
#include "Common/json/Readers.h"
#include "api/frame/Field.h"
#include "api/frame/Refusal.h"

#include <QBuffer>

using namespace api;

namespace {

constexpr auto Boundary = "0xKhTmLbOuNdArY";
constexpr auto PictureType = "image/jpge,image/gif, image/jpeg, image/pjpeg, image/pjpeg";
constexpr int Unauthorized = 401;

QByteArray quoted(const QString& name)
{
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

HttpRequest multipartPost(const QString& address, const Parameters& fields,
                          const std::optional<QByteArray>& picture, const QString& fileName, Duration timeout)
{
    const QByteArray opening = QByteArray("--") + Boundary;
    const QByteArray partNamed = opening + "\r\nContent-Disposition: form-data; name=";

    HttpRequest request;
    request.url = address;
    request.method = "POST";
    request.effect = Effect::Change;
    request.headers = {{"Content-Type", QString("multipart/form-data; boundary=") + Boundary}};
    request.timeout = timeout;
    for (const Parameter& field : fields)
        request.body += partNamed + quoted(field.key) + "\r\n\r\n" + field.value.toUtf8() + "\r\n";
    if (picture)
        request.body += partNamed + quoted("file") + "; filename=" + quoted(fileName)
                        + "\r\nContent-Type: " + PictureType + "\r\n\r\n" + *picture;
    request.body += "\r\n" + opening + "--";
    return request;
}

RequestError uploadError(const HttpResponse& response, const QString& noReplyText)
{
    const RequestError::Kind broken = response.error ? response.error->kind : RequestError::Kind::Transport;
    if (response.status == Unauthorized) {
        const QString text = UQHTTPEngine::localDescriptionForHttpStatusCode(Unauthorized, {});
        return {.code = RequestError::BadReply,
                .description = text,
                .httpStatusCode = Unauthorized,
                .errorMessage = text,
                .kind = broken};
    }
    if (response.body.isEmpty() && !response.isOk())
        return {.code = RequestError::BadReply, .description = noReplyText, .kind = broken};

    const QJsonValue reply = parseJson(response.body);
    if (reply.isUndefined()) {
        return {.code = RequestError::BadReply,
                .description = ServerFault,
                .kind = response.isOk() ? RequestError::Kind::BadReply : broken};
    }
    if (!response.isOk()) {
        RequestError error = serverMessage(reply);
        error.kind = broken;
        return error;
    }
    return refusedReply(serverMessage, reply);
}

} // namespace

std::optional<QByteArray> api::encodedPicture(const QImage& picture, const char* format, int quality)
{
    QBuffer buffer;
    if (!picture.save(&buffer, format, quality))
        return std::nullopt;
    return buffer.data();
}

void api::uploadPicture(const QString& path, const std::optional<QByteArray>& jpeg,
                        const QString& noReplyText, OnReply success, OnError failure)
{
    const Parameters user{{"userid", currentValue(Current::UserId)}, {"token", currentValue(Current::Token)}};
    const auto answered = [noReplyText, success, failure](const HttpResponse& response) {
        const QJsonValue reply = parseJson(response.body);
        if (response.isOk() && isSuccess(reply))
            success(resultOf(reply));
        else
            failure(uploadError(response, noReplyText));
    };
    HttpClient::send(multipartPost(Address::make(Base::Main, path), user, jpeg, "filid.jpeg", 60s),
                     {appLifetime(), answered});
}

void HTTPRequest::postRequestWithURL(const QString& address, const Parameters& fields, const QImage& picture,
                                     const QString& fileName, Callback<const std::optional<QString>&> done)
{
    const auto answered = [done](const HttpResponse& response) {
        done(response.isOk() ? std::optional(QString::fromUtf8(response.body)) : std::nullopt);
    };
    HttpClient::send(multipartPost(address, fields, encodedPicture(picture, "PNG"), fileName, 10s),
                     {appLifetime(), answered});
}
