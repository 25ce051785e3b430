#include "Common/crypto/Digests.h"

#include <QCryptographicHash>

namespace {

QString hexDigest(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex());
}

} // namespace

QString md5HexDigest(const QString& text)
{
    return hexDigest(text, QCryptographicHash::Md5);
}

QString CommonUtil::sha1(const QString& text)
{
    return hexDigest(text, QCryptographicHash::Sha1);
}
