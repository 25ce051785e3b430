#pragma once

#include <QString>

/// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
QString md5HexDigest(const QString& text);

namespace CommonUtil {

inline QString md5(const QString& text)
{
    return md5HexDigest(text);
}

/// 40 lower-case hexadecimal digits.
QString sha1(const QString& text);

} // namespace CommonUtil

namespace PublicConfig {
using CommonUtil::md5;
}
