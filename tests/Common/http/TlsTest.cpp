#include "Common/http/ZVHTTPEngine.h"
#include "platform/pictures/ImageLoader.h"
#include "support/ScreenTest.h"

#include <QBuffer>
#include <QImage>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryFile>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The key and a self-signed certificate for a name such as "IP:127.0.0.1", as PEM.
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

/// Answers one request with an empty object, or with a picture.
struct TlsServer : QSslServer {
    explicit TlsServer(const QByteArray& pem)
    {
        QImage square(4, 4, QImage::Format_RGB32);
        square.fill(Qt::red);
        QBuffer png;
        square.save(&png, "PNG");
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(pem));
        tls.setPrivateKey(QSslKey(pem, QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        setSslConfiguration(tls);
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                if (std::exchange(wasAsked, true))
                    return;
                const bool isPicture = socket->peek(16).startsWith("GET /picture");
                const QByteArray body = isPicture ? picture : "{}";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: "
                              + QByteArray(isPicture ? "image/png" : "application/json")
                              + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            });
        });
        picture = png.data();
        listen(QHostAddress::LocalHost);
    }

    QByteArray picture;
    bool wasAsked = false;
};

using Tls = ScreenTest;

TEST_F(Tls, OnlyATrustedCertificateForTheRightNameIsAccepted)
{
    const struct {
        const char* name;
        bool isConfigured;
        bool accepted;
    } cases[] = {
        {"IP:127.0.0.1", false, false}, {"DNS:other.example", true, false}, {"IP:127.0.0.1", true, true}};

    for (const auto& [name, isConfigured, accepted] : cases) {
        SCOPED_TRACE(testing::Message() << name << (isConfigured ? ", configured" : ""));
        const QByteArray pem = selfSigned(name);
        TlsServer server(pem);
        QTemporaryFile authority;
        ASSERT_TRUE(authority.open());
        authority.write(QSslCertificate(pem).toPem());
        authority.close();
        Runtime::current().configuration.set("tls/ca_file", isConfigured ? authority.fileName() : "");

        int outcome = RequestError::Unknown;
        QString message;
        ZVHTTPEngine::sharedEngine().httpRequestPostUrl(
            Effect::Change, QString("https://127.0.0.1:%1/").arg(server.serverPort()), {},
            {&owner, [&] { outcome = 0; }}, {&owner, [&](const RequestError& error) {
                                                 outcome = error.code;
                                                 message = error.message();
                                             }});
        settle();

        EXPECT_EQ(outcome, accepted ? 0 : RequestError::UntrustedCertificate);
        EXPECT_EQ(message, accepted ? "" : "此服务器的证书无效");
        EXPECT_EQ(server.wasAsked, accepted);

        // Pictures come from the same servers, and are trusted the same way.
        TlsServer pictures(pem);
        std::optional<QImage> picture;
        ImageLoader loader;
        loader.load(QString("https://127.0.0.1:%1/picture").arg(pictures.serverPort()),
                    {&owner, [&](const QImage& image) { picture = image; }});
        settle();
        ASSERT_TRUE(picture);
        EXPECT_EQ(!picture->isNull(), accepted);
    }
}

} // namespace
