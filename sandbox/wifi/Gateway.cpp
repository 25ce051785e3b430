#include "platform/device/Barcode.h"
#include "sandbox/common/Keys.h"
#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

#include <QBuffer>
#include <QCryptographicHash>

namespace sandbox {
namespace {

const QString PcSignKey = "sandboxpckey1";

QByteArray md5(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

/// Undoes one round of the application's scrambling and escaping.
QByteArray unscrambled(const QByteArray& escaped)
{
    const QByteArray key = md5(keys::Scrambler);
    const QByteArray pairs = QByteArray::fromPercentEncoding(escaped);
    const auto at = [&](qsizetype i) { return pairs[i] ^ key[i % key.size()]; };
    QByteArray plain;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        plain.append(char(at(i) ^ at(i + 1)));
    return plain;
}

Reply letOnline(Request& r, const QString& mac)
{
    r.table("wifi/online-devices").put("mac", {{"mac", mac}, {"since", r.timestamp()}});
    return ok();
}

Reply boxOnline(Request& r)
{
    const QString expected = QStringList{r["center_id"], keys::BoxSignSalt, r["time"]}.join('|');
    if (unscrambled(unscrambled(r["sign"].toLatin1())) != expected.toUtf8())
        return refuse("签名错误");
    return letOnline(r, r["user_mac"]);
}

Reply openPcNet(Request& r)
{
    if (r["sign"].toLatin1() != md5(QStringList{r["center_id"], r["sn"], r["mac"], PcSignKey}.join('|')))
        return refuse("签名错误");
    if (r.accounts().withId(r["user_id"]).isEmpty())
        return refuse("请先登录");
    return letOnline(r, r["mac"]);
}

/// What a computer on the hospital's network shows until a phone has let it out.
Reply pcLoginPage(Request& r)
{
    const QString mac = "02:51:55:50:43:01";
    if (r.table("wifi/online-devices").contains("mac", mac))
        return samplePage(r, "电脑上网登录", paragraphs({"这台电脑已通过认证，可以上网了。"}));

    QBuffer png;
    Barcode::qrCode(r.address() + "/V2.0/net/openPcNet.json?sn=600057100001&mac=" + mac, 480, 4)
        .save(&png, "PNG");
    return samplePage(r, "电脑上网登录",
                      paragraphs({"请用Quorin健康扫描二维码，确认后刷新本页。"})
                          + QString(R"(<img width="240" alt="登录二维码" src="data:image/png;base64,%1">)")
                                .arg(QString::fromLatin1(png.data().toBase64())));
}

Reply followGuide(Request& r)
{
    const QString account = r.has("wx_name") ? r["wx_name"] : "杭州湖滨医院";
    return samplePage(
        r, "关注公众号",
        paragraphs({"1. 打开微信，点击右上角的“+”，选择“添加朋友”。",
                    "2. 选择“公众号”，搜索“" + account + "”并关注。", "3. 回到Quorin健康，即可免费上网。"}));
}

const Topic gateway([](Server& server) {
    server.on("open/onLine.html", boxOnline);

    server.setting("keys/pc_net_sign", PcSignKey);
    server.on("pc", pcLoginPage);
    server.on("V2.0/net/openPcNet.json", openPcNet);
    server.on("gzwxlc/index.html", followGuide);
    server.on("gzwxlc/index2.html", followGuide);

    server.on("getBasIps.action", [](Request&) { return json(QJsonArray{"192.0.2.1", "192.0.2.2"}); });
    for (const auto* path : {"ajax_openAppNet.action", "ajax_uploadAppData.action"})
        server.on(path, [](Request&) { return json(QJsonObject{{"ret", 0}}); });
});

} // namespace
} // namespace sandbox
