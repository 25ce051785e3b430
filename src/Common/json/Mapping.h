#pragma once

#include "Common/json/Readers.h"

#include <QMap>

#include <functional>

/// One entry of the table by which a model is filled from JSON:
///
///     struct Version {
///         QString name;
///         int build = 0;
///         static Properties<Version> properties() { return {{"name", &Version::name}, {"build",
///         &Version::build}}; }
///     };
///
/// A model that has a mapped base class names it: `using Superclass = Version;`.
template <class Model>
struct Property {
    template <class Field>
    Property(const char* name, Field Model::*field)
        : name(name), assign([field](Model& model, const QJsonValue& value) { read(model.*field, value); })
    {
    }

    QString name;
    std::function<void(Model&, const QJsonValue&)> assign;

private:
    template <class Field>
    static void read(Field& field, const QJsonValue& value)
    {
        if constexpr (std::is_same_v<Field, QString>)
            field = textOf(value);
        else if constexpr (std::is_same_v<Field, bool>)
            field = boolOf(value);
        else if constexpr (std::is_integral_v<Field>)
            field = Field(longOf(value));
        else if constexpr (std::is_floating_point_v<Field>)
            field = Field(doubleOf(value));
        else if constexpr (std::is_same_v<Field, QJsonArray>)
            field = value.toArray(field);
        else if constexpr (std::is_same_v<Field, QJsonObject>)
            field = value.toObject(field);
        else
            field = value;
    }
};

template <class Model>
using Properties = QList<Property<Model>>;

/// Property names to the JSON keys that differ from them.
using MappingDic = QMap<QString, QString>;

namespace mapping {

template <class Model>
void fill(Model& model, const QJsonValue& json, const MappingDic& mappingDic, int superClassLeves)
{
    for (const Property<Model>& property : Model::properties()) {
        const QString renamed = mappingDic.value(property.name);
        const QJsonValue value = json[renamed.isEmpty() ? property.name : renamed];
        if (!value.isNull() && !value.isUndefined())
            property.assign(model, value);
    }
    if constexpr (requires { typename Model::Superclass; })
        if (superClassLeves > 0)
            fill<typename Model::Superclass>(model, json, mappingDic, superClassLeves - 1);
}

} // namespace mapping

/// Fills the model's own properties and those of its nearest `superClassLeves` bases. A missing or null
/// value, and a list or object of the wrong shape, leave the property as it was made.
template <class Model>
Model objectFromJsonDic(const QJsonValue& json, const MappingDic& mappingDic = {}, int superClassLeves = 0)
{
    Model model{};
    mapping::fill(model, json, mappingDic, superClassLeves);
    return model;
}

/// The elements that fit the model, in order. The model may also be QString, double, QJsonArray or
/// QJsonObject.
template <class Model>
QList<Model> objectArrayFromJsonArray(const QJsonValue& list,
                                      [[maybe_unused]] const MappingDic& mappingDic = {},
                                      [[maybe_unused]] int superClassLeves = 0)
{
    QList<Model> models;
    for (const QJsonValue element : list.toArray()) {
        if constexpr (std::is_same_v<Model, QString>) {
            if (element.isString())
                models.append(element.toString());
        } else if constexpr (std::is_same_v<Model, double>) {
            bool isNumber = element.isDouble();
            const double number = isNumber ? element.toDouble() : element.toString().toDouble(&isNumber);
            if (isNumber)
                models.append(number);
        } else if constexpr (std::is_same_v<Model, QJsonArray>) {
            if (element.isArray())
                models.append(element.toArray());
        } else if (element.isObject()) {
            if constexpr (std::is_same_v<Model, QJsonObject>)
                models.append(element.toObject());
            else
                models.append(objectFromJsonDic<Model>(element, mappingDic, superClassLeves));
        }
    }
    return models;
}

/// The base of a record whose properties are named like the keys of its JSON.
template <class Model>
struct UQBaseReflectModel {
    static Model from(const QJsonValue& json) { return objectFromJsonDic<Model>(json); }
};
