#include "sandbox/pictures/SamplePictures.h"
#include "sandbox/server/Server.h"

#include <QBuffer>
#include <QCache>
#include <QCryptographicHash>
#include <QtEndian>

namespace sandbox {

int PictureOrder::choose(const char* aspect, int count) const
{
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8() + aspect, QCryptographicHash::Sha1);
    return qFromBigEndian<quint32>(digest.constData()) % count;
}

QString PictureOrder::choose(const char* aspect, const QStringList& choices) const
{
    return choices[choose(aspect, choices.size())];
}

namespace {

constexpr int LongestSide = 2000;
constexpr int JpegQuality = 92;
constexpr int PicturesKept = 1000;

PictureOrder orderOf(const Request& r, QSize usual)
{
    const auto side = [&](const QString& key, int fallback) {
        return std::clamp(r.number(key, fallback), 1, LongestSide);
    };
    return {.seed = r["seed"].section('.', 0, 0),
            .size = {side("w", usual.width()), side("h", usual.height())},
            .title = r["title"],
            .subtitle = r["subtitle"],
            .icon = r["icon"],
            .color = r.has("color") ? QColor('#' + r["color"]) : QColor(),
            .sex = r["sex"]};
}

Reply encoded(const QImage& picture)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (picture.hasAlphaChannel())
        picture.save(&file, "PNG");
    else
        picture.save(&file, "JPEG", JpegQuality);
    return {file.data(), picture.hasAlphaChannel() ? "image/png" : "image/jpeg"};
}

const Topic pictures([](Server& server) {
    // Drawing is slow beside every other answer, and no request is served meanwhile.
    const auto drawn = std::make_shared<QCache<QString, Reply>>(PicturesKept);
    const auto offer = [&](const QString& kind, QSize usual, QImage (*draw)(const PictureOrder&)) {
        server.on("pictures/" + kind + "/{seed}", [=](Request& r) {
            const QString key = r.target;
            if (!drawn->contains(key))
                drawn->insert(key, new Reply(encoded(draw(orderOf(r, usual)))));
            return *drawn->object(key);
        });
    };
    offer("banner", {750, 300}, banner);
    offer("article", {400, 300}, articlePicture);
    offer("backdrop", {572, 172}, backdrop);
    offer("icon", {120, 120}, moduleIcon);
    offer("avatar", {200, 200}, avatar);
    offer("doctor", {240, 240}, doctorPortrait);
    offer("hospital", {480, 360}, hospitalFront);
});

} // namespace
} // namespace sandbox
