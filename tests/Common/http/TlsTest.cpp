#include "Common/http/ZVHTTPEngine.h"
#include "TestServers.h"
#include "platform/net/CurlStack.h"
#include "platform/pictures/ImageLoader.h"
#include "support/ScreenTest.h"

#include <QBuffer>
#include <QImage>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryFile>

#include <openssl/pem.h>
#include <openssl/x509_vfy.h>

namespace {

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

/// Whether the store trusts the certificate.
bool trusts(X509_STORE* store, const QSslCertificate& certificate)
{
    const QByteArray pem = certificate.toPem();
    BIO* source = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509* x509 = PEM_read_bio_X509(source, nullptr, nullptr, nullptr);
    X509_STORE_CTX* context = X509_STORE_CTX_new();
    X509_STORE_CTX_init(context, store, x509, nullptr);
    const bool trusted = X509_verify_cert(context) == 1;
    X509_STORE_CTX_free(context);
    X509_free(x509);
    BIO_free(source);
    return trusted;
}

TEST_F(Tls, TheConfiguredAuthorityIsTrustedBesideTheSystemsOwn)
{
    CURL* probe = curl_easy_init();
    char* systemFile = nullptr;
    curl_easy_getinfo(probe, CURLINFO_CAINFO, &systemFile);
    const QList<QSslCertificate> system = QSslCertificate::fromPath(QString::fromLocal8Bit(systemFile));
    curl_easy_cleanup(probe);
    ASSERT_FALSE(system.isEmpty()) << "the system's authorities come with ca-certificates";

    EXPECT_EQ(shared<CurlStack>().configuredAuthorities(), nullptr) << "the library's own then serve";
    const QSslCertificate configured(selfSigned("DNS:partner.example"));
    QTemporaryFile authority;
    ASSERT_TRUE(authority.open());
    authority.write(configured.toPem());
    authority.close();
    Runtime::current().configuration.set("tls/ca_file", authority.fileName());

    X509_STORE* const store = shared<CurlStack>().configuredAuthorities();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(trusts(store, configured));
    EXPECT_TRUE(trusts(store, system.first()));
    EXPECT_TRUE(trusts(store, system.last()));
    EXPECT_FALSE(trusts(store, QSslCertificate(selfSigned("DNS:partner.example"))));
    // Read once, not for each request.
    EXPECT_EQ(shared<CurlStack>().configuredAuthorities(), store);
}

} // namespace
