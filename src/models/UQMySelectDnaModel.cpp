#include "models/UQMySelectDnaModel.h"

#include "Common/json/Readers.h"

#include <QJsonArray>

QList<UQMySelectDnaModel> UQMySelectDnaModel::userTagsFrom(const QJsonValue& json)
{
    QList<UQMySelectDnaModel> tags;
    for (const QString& name : textsOf(json["mine"]))
        tags.append({.tagName = name, .hasSelect = true});
    for (const QString& name : textsOf(json["others"]))
        tags.append({.tagName = name});
    return tags;
}

QList<UQMySelectDnaModel> UQMySelectDnaModel::campaignCategoriesFrom(const QJsonValue& json)
{
    QList<UQMySelectDnaModel> categories;
    for (const QJsonValue category : json.toArray())
        categories.append(
            {.tagId = UQstringForKey(category, "id"), .tagName = UQstringForKey(category, "type_name")});
    return categories;
}
