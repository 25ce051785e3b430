#pragma once

#include <QJsonValue>

#include <functional>
#include <span>

/// What a hostile server makes of the `result` of a reply, keeping its envelope.
using Distortion = std::function<QJsonValue(const QJsonValue&)>;

struct NamedDistortion {
    const char* name;
    Distortion distortion;
};

/// Null, text, empty and swapped results, and results whose fields are null, of the wrong type, huge, or
/// texts of numbers that fit no range.
std::span<const NamedDistortion> distortions();
