#include "TestServers.h"

#include <QRegularExpression>
#include <QTcpSocket>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <array>

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

quint32 crc32Of(const QByteArray& data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> made{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320 ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    quint32 crc = 0xffffffff;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffff;
}

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += char((value >> shift) & 0xff);
    return bytes;
}

} // namespace

QByteArray selfSigned(const char* alternativeName)
{
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("test server"), -1, -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    const Owned<X509_EXTENSION> name(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternativeName), X509_EXTENSION_free);
    X509_add_ext(x509, name.get(), -1);
    X509_sign(x509, key.get(), EVP_sha256());

    const Owned<BIO> pem(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(pem.get(), x509);
    PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(pem.get(), &bytes);
    return {bytes, size};
}

QByteArray gzipped(const QByteArray& body)
{
    // qCompress gives a zlib stream after a length of its own; gzip wants the bare deflate data inside it.
    const QByteArray zlib = qCompress(body).mid(4);
    return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10) + zlib.mid(2, zlib.size() - 6)
           + littleEndian(crc32Of(body)) + littleEndian(quint32(body.size()));
}

struct IdleClosingServer::Connection {
    QTcpSocket* socket = nullptr;
    int number = 0;
    Owned<SSL> ssl{nullptr, SSL_free};
    BIO* in = nullptr;
    BIO* out = nullptr;
    QByteArray unread;
    bool isSecure = false;
    bool isEnded = false;
};

IdleClosingServer::IdleClosingServer(const QByteArray& pem)
    : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free)
{
    const Owned<BIO> source(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free_all);
    const Owned<X509> certificate(PEM_read_bio_X509(source.get(), nullptr, nullptr, nullptr), X509_free);
    const Owned<EVP_PKEY> key(PEM_read_bio_PrivateKey(source.get(), nullptr, nullptr, nullptr),
                              EVP_PKEY_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    reply = [](const Seen&) {
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
    };
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            auto connection = std::make_shared<Connection>();
            connection->socket = socket;
            connection->number = connections++;
            connection->ssl.reset(SSL_new(context.get()));
            connection->in = BIO_new(BIO_s_mem());
            connection->out = BIO_new(BIO_s_mem());
            SSL_set_bio(connection->ssl.get(), connection->in, connection->out);
            SSL_set_accept_state(connection->ssl.get());
            open[socket] = connection;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { take(*open[socket]); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                open.remove(socket);
                socket->deleteLater();
            });
        }
    });
    listen(QHostAddress::LocalHost);
}

IdleClosingServer::~IdleClosingServer()
{
    for (const auto& each : open)
        each->socket->disconnect(this);
}

QString IdleClosingServer::url(const QString& path) const
{
    return QString("https://127.0.0.1:%1/%2").arg(serverPort()).arg(path);
}

void IdleClosingServer::idleLimitPasses()
{
    for (const auto& each : open)
        if (!each->isEnded && each->unread.isEmpty() && SSL_is_init_finished(each->ssl.get())) {
            each->isEnded = true;
            SSL_shutdown(each->ssl.get());
            flush(*each);
        }
}

bool IdleClosingServer::isFlushed() const
{
    for (const auto& each : open)
        if (each->socket->bytesToWrite() > 0)
            return false;
    return true;
}

void IdleClosingServer::take(Connection& connection)
{
    const QByteArray arrived = connection.socket->readAll();
    if (connection.isEnded) {
        // What comes after the end is not read: the connection closes.
        if (!arrived.isEmpty())
            ++dropped;
        connection.socket->disconnectFromHost();
        return;
    }
    BIO_write(connection.in, arrived.constData(), int(arrived.size()));
    char buffer[16384];
    for (int count; (count = SSL_read(connection.ssl.get(), buffer, sizeof buffer)) > 0;)
        connection.unread.append(buffer, count);
    ERR_clear_error();
    if (!connection.isSecure && SSL_is_init_finished(connection.ssl.get())) {
        connection.isSecure = true;
        resumed += SSL_session_reused(connection.ssl.get());
    }

    while (true) {
        const qsizetype end = connection.unread.indexOf("\r\n\r\n");
        if (end < 0)
            break;
        const QByteArray head = connection.unread.left(end);
        const qsizetype length = QRegularExpression("(?i)content-length: *(\\d+)")
                                     .match(QString::fromLatin1(head))
                                     .captured(1)
                                     .toLongLong();
        if (connection.unread.size() < end + 4 + length)
            break;
        connection.unread.remove(0, end + 4 + length);
        const Seen request{connection.number, head.left(head.indexOf(' ')), head};
        seen.append(request);
        const QByteArray answer = reply(request);
        SSL_write(connection.ssl.get(), answer.constData(), int(answer.size()));
    }
    flush(connection);
}

void IdleClosingServer::flush(Connection& connection)
{
    char buffer[16384];
    for (int count; (count = BIO_read(connection.out, buffer, sizeof buffer)) > 0;)
        connection.socket->write(buffer, count);
}
