#pragma once

#include <QFont>

/// The application's typeface, at a size in logical points.
QFont systemFont(qreal size);
QFont boldFont(qreal size);
