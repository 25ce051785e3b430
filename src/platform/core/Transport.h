#pragma once

#include <QNetworkRequest>
#include <QObject>
#include <QSslConfiguration>

#include <functional>

class QNetworkReply;

/// Lets an operator run servers under a certificate authority of its own: `tls/ca_file` adds it to those of
/// the system, for every https request that the application makes itself.
void trustConfiguredAuthority(QNetworkRequest& request);
/// The system's authorities, and the configured one if there is one.
QSslConfiguration trustedTls();

/// Gathers a reply's body as it comes, so that no more than its limit is ever held, and calls `tooLarge`
/// once, as soon as the body or the length that the reply declares passes the limit; after that it reads
/// nothing more. It belongs to the reply.
class BoundedReader : public QObject {
public:
    BoundedReader(QNetworkReply* reply, qint64 limit, std::function<void()> tooLarge);

    /// The body, once the reply has finished.
    QByteArray take();

private:
    void refuse();

    QNetworkReply* const reply;
    const qint64 limit;
    const std::function<void()> tooLarge;
    QByteArray body;
    bool isRefused = false;
};
