#include "sandbox/server/Server.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QPainter>
#include <QUrlQuery>

#include <openssl/evp.h>

// Plays the advertising partners and the operator's own advertisement server. Each has something for
// every seat but "none".

namespace sandbox {
namespace {

// Throw-away values: no real partner accepts them.
const QString SmAppId = "5A4DB0C55A4DB0C55A4DB0C55A4DB0C5";
const QString SmSecret = "00112233445566778899AABBCCDDEEFF";
const QString AdViewAppId = "sandboxadview0000000000000000001";
const QString AdViewSecret = "sandboxadviewsecret0000000000001";
const QByteArray YnKey = "sandboxynkey0001";

const QString EmptySeat = "none";

QString md5(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

/// Empty when the data were not encrypted under the key.
QByteArray decrypted(const QByteArray& data, const QByteArray& key)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    QByteArray plain(data.size() + EVP_MAX_BLOCK_LENGTH, 0);
    auto* out = reinterpret_cast<uchar*>(plain.data());
    const auto bytes = [](const QByteArray& array) { return reinterpret_cast<const uchar*>(array.data()); };
    int body = 0;
    int tail = 0;
    const bool isSound = EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_ecb(), nullptr, bytes(key), nullptr)
                         && EVP_DecryptUpdate(cipher.get(), out, &body, bytes(data), int(data.size()))
                         && EVP_DecryptFinal_ex(cipher.get(), out + body, &tail);
    return isSound ? plain.left(body + tail) : QByteArray();
}

Reply raw(const QByteArray& body)
{
    return Reply{body};
}

/// The partner's sample reply, with pictures of the size that was asked for.
Reply served(Request& r, const QString& partner, int width = 300, int height = 200)
{
    const QString size = QString("w=%1&h=%2").arg(width).arg(height);
    const QString replies = r.file("ads/partners.json").replace("SIZE", size);
    return json(QJsonDocument::fromJson(replies.toUtf8())[partner]);
}

Reply sm(Request& r)
{
    const QJsonDocument data = QJsonDocument::fromJson(r["data"].toUtf8());
    const QString seat = data["lid"].toString();
    if (data["appid"] != SmAppId || data["token"] != md5(SmAppId + SmSecret + seat + data["time"].toString()))
        return raw(R"({"code": "1002", "msg": "bad token"})");
    return seat == EmptySeat ? raw(R"({"code": "1009"})") : served(r, "sm");
}

Reply adView(Request& r)
{
    const QString token =
        md5(AdViewAppId + r["sn"] + r["os"] + r["nop"] + r["pack"] + r["time"] + AdViewSecret);
    if (r["appid"] != AdViewAppId || r["token"] != token)
        return raw(R"({"res": 0, "mg": "bad token"})");
    if (r["posId"] == EmptySeat)
        return raw(R"({"res": 1, "co": 0})");
    return served(r, r.has("posId") ? "adview native" : "adview", r.number("w"), r.number("h"));
}

Reply jg(Request& r)
{
    if (r["adid"] == EmptySeat)
        return raw(R"({"returncode": "204"})");
    return served(r, "jg", r.number("width"), r.number("height"));
}

Reply yn(Request& r)
{
    const QUrlQuery query(QString(decrypted(QByteArray::fromHex(r["p"].toLatin1()), YnKey)));
    if (!query.hasQueryItem("code_id"))
        return raw(R"({"errorMsg": "cannot decrypt"})");
    if (query.queryItemValue("code_id") == EmptySeat)
        return raw(R"({"errorMsg": "no ad"})");
    return served(r, "yn", query.queryItemValue("sw").toInt(), query.queryItemValue("sh").toInt());
}

Reply ynBadge(Request&)
{
    QImage badge(75, 39, QImage::Format_RGB32);
    badge.fill(Qt::gray);
    QPainter painter(&badge);
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(30);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge.rect(), Qt::AlignCenter, "广告");
    painter.end();

    QBuffer png;
    badge.save(&png, "PNG");
    return Reply{png.data(), "image/png"};
}

Reply adwo(Request& r)
{
    return r["pid"] == EmptySeat ? raw(R"({"resultcode": -31})")
                                 : served(r, "adwo", r.number("w"), r.number("h"));
}

Reply souMi(Request& r)
{
    const QJsonObject body = r.json();
    if (body.isEmpty() || body["appid"] == EmptySeat)
        return raw(R"({"Success": false})");
    return served(r, "soumi", body["width"].toInt(), body["height"].toInt());
}

Reply mutual(Request& r)
{
    return r["si"] == EmptySeat ? raw(R"({"ad": []})") : served(r, "mutual");
}

Reply ownServer(Request& r)
{
    if (r["adid"] == EmptySeat)
        return raw(R"({"returncode": 200, "adnum": 0, "ads": []})");
    return served(r, "apply", r.number("width"), r.number("height"));
}

const Topic partners([](Server& server) {
    server.on("v10/getad", sm);
    server.on("agent/openRequest.do", adView);
    server.on("api.m", jg);
    server.on("v/v.do", yn);
    server.on("v/badge.png", ynBadge);
    server.on("rapi", adwo);
    server.on("yi/", souMi);
    server.on("s2s", mutual);
    server.on("webapi/tp/ad/apply", ownServer);

    for (const QString name : {"sm", "adview", "jg", "yn", "adwo", "soumi", "mutual"})
        server.setting("partners/" + name, "{{other}}");
    server.setting("keys/sm_app_id", SmAppId);
    server.setting("keys/sm_secret", SmSecret);
    server.setting("keys/adview_app_id", AdViewAppId);
    server.setting("keys/adview_secret", AdViewSecret);
    server.setting("keys/yn_key", YnKey);
});

} // namespace
} // namespace sandbox
