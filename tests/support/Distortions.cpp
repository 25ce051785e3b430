#include "support/Distortions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

/// Keeps the lists and objects, and distorts what they hold.
Distortion leaves(const Distortion& change)
{
    return [change](const QJsonValue& value) -> QJsonValue {
        const auto changeEach = [&](auto container) {
            for (auto member : container)
                member = leaves(change)(member);
            return container;
        };
        if (value.isArray())
            return changeEach(value.toArray());
        return value.isObject() ? changeEach(value.toObject()) : change(value);
    };
}

Distortion always(const QJsonValue& replacement)
{
    return [replacement](const QJsonValue&) { return replacement; };
}

} // namespace

std::span<const NamedDistortion> distortions()
{
    static const NamedDistortion all[] = {
        {"null", always(QJsonValue::Null)},
        {"text", always("<b>?</b>")},
        {"empty",
         [](const QJsonValue& value) { return value.isArray() ? QJsonValue(QJsonArray()) : QJsonObject(); }},
        {"swapped",
         [](const QJsonValue& value) {
             return value.isArray() ? QJsonValue(QJsonObject{{"list", 7}}) : QJsonArray{QJsonValue(), 7, "x"};
         }},
        {"null-fields", leaves(always(QJsonValue::Null))},
        {"wrong-fields", leaves([](const QJsonValue& value) {
             return value.isString() ? QJsonValue(-2147483648.0) : QJsonArray{1};
         })},
        {"huge-fields", leaves(always(9e18))},
        // Texts that read as numbers beyond any range, or as none.
        {"nan-fields", leaves(always("NaN"))},
        {"overflowing-fields", leaves(always("-1e400"))},
        {"long-digit-fields", leaves(always("99999999999999999999999"))},
    };
    return all;
}
