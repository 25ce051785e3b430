#pragma once

#include <QUrl>

namespace api {

/// For the few values that the server unescapes a second time. Address delimiters stay; "%" does not.
inline QString escapedOnceMore(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!$&'()*+,/:;=?@"));
}

} // namespace api
