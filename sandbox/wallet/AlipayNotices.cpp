#include "sandbox/cards/Cards.h"
#include "sandbox/mall/Mall.h"
#include "sandbox/points/EarlyBird.h"
#include "sandbox/server/Server.h"
#include "sandbox/web/Merchant.h"

#include <QRegularExpression>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace sandbox {
namespace {

template <auto Free>
struct Freeing {
    template <class T>
    void operator()(T* object) const
    {
        Free(object);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

/// The public half of the merchant's key, as a key to check with and nothing more.
Owned<EVP_PKEY, EVP_PKEY_free> publicKey()
{
    const QByteArray privateDer = QByteArray::fromBase64(merchant::PrivateKey);
    auto bytes = reinterpret_cast<const unsigned char*>(privateDer.constData());
    const Owned<EVP_PKEY, EVP_PKEY_free> pair(d2i_AutoPrivateKey(nullptr, &bytes, privateDer.size()));
    if (!pair)
        return nullptr;
    unsigned char* publicDer = nullptr;
    const int length = i2d_PUBKEY(pair.get(), &publicDer);
    if (length <= 0)
        return nullptr;
    const unsigned char* reading = publicDer;
    Owned<EVP_PKEY, EVP_PKEY_free> key(d2i_PUBKEY(nullptr, &reading, length));
    OPENSSL_free(publicDer);
    return key;
}

QString field(const QString& order, const QString& name)
{
    return QRegularExpression("(?:^|&)" + name + "=\"([^\"]*)\"").match(order).captured(1);
}

const Topic notices([](Server& server) {
    // Where the payment service tells of a paid order. On a simulated device the order that the application
    // signed comes along, and is checked here as the service would check it; a mall or card order or an
    // early-bird stake so paid is paid.
    server.on("V2.0/alipay/alipay_notify_url.htm", [](Request& r) {
        const QString problem = merchant::doubt(r);
        QJsonObject& log = r.state("wallet/alipay-notices");
        const QString list = problem.isEmpty() ? "verified" : "refused";
        QJsonArray orders = log[list].toArray();
        orders << r["out_trade_no"];
        log[list] = orders;
        const QString orderId = r["out_trade_no"];
        if (problem.isEmpty() && !mall::markPaid(r, orderId) && !cards::markPaid(r, orderId))
            earlyBird::markPaid(r, orderId);
        return html(problem.isEmpty() ? "success" : "fail");
    });
});

} // namespace

QString merchant::doubt(Request& r)
{
    const QString text = r["request_text"];
    if (!merchant::signs(QByteArray::fromBase64(r["request_sign"].toLatin1()), text.toUtf8()))
        return "the order was not signed with the merchant's key";
    if (field(text, "partner") != merchant::Partner || field(text, "seller_id") != merchant::Seller)
        return "the order names another merchant";
    if (field(text, "out_trade_no") != r["out_trade_no"] || field(text, "total_fee") != r["total_fee"])
        return "the notice is not of the order that was signed";
    return {};
}

bool merchant::signs(const QByteArray& signature, const QByteArray& text)
{
    static const auto key = publicKey();
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    return key && context && !signature.isEmpty()
           && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1
           && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                               size_t(signature.size()),
                               reinterpret_cast<const unsigned char*>(text.constData()), size_t(text.size()))
                  == 1;
}

} // namespace sandbox
