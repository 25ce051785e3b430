#include "platform/core/Transport.h"

#include "platform/core/Runtime.h"

#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

/// How much of a reply the transport keeps for us before it stops reading the connection.
constexpr qint64 TransportBuffer = 256 << 10;

} // namespace

void trustConfiguredAuthority(QNetworkRequest& request)
{
    if (!configuration().value("tls/ca_file").isEmpty() && request.url().scheme() == "https")
        request.setSslConfiguration(trustedTls());
}

QSslConfiguration trustedTls()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (const QString file = configuration().value("tls/ca_file"); !file.isEmpty())
        tls.addCaCertificates(QSslCertificate::fromPath(file));
    return tls;
}

BoundedReader::BoundedReader(QNetworkReply* reply, qint64 limit, std::function<void()> tooLarge)
    : QObject(reply), reply(reply), limit(limit), tooLarge(std::move(tooLarge))
{
    reply->setReadBufferSize(std::min(limit + 1, TransportBuffer));
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (this->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > this->limit)
            refuse();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        if (isRefused)
            return;
        body += this->reply->read(this->limit + 1 - body.size());
        if (body.size() > this->limit)
            refuse();
    });
}

QByteArray BoundedReader::take()
{
    if (!isRefused && reply->isReadable())
        body += reply->read(limit + 1 - body.size());
    return body.size() > limit ? QByteArray() : std::exchange(body, {});
}

void BoundedReader::refuse()
{
    if (std::exchange(isRefused, true))
        return;
    body.clear();
    tooLarge();
}
