// Only headers from outside the project belong here: a change to one of them rebuilds everything.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QDebug>
#include <QEasingCurve>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <variant>
#include <vector>
