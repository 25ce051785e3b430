#pragma once

#include <QColor>
#include <QString>

namespace ComponentsFactory {

/// The colour of a text such as "#339ee2", whatever its first character; invalid when it is too short.
QColor createColorByHex(const QString& text);

QString filterSpace(QString text);
/// A mobile number in groups of 3, 4 and 4 digits; a shorter one is left as it is.
QString mdnFormat(const QString& number, const QString& separator);
/// "1,234.50", without a sign. The empty text stays empty.
QString moneyFormat(const QString& amount);

} // namespace ComponentsFactory
