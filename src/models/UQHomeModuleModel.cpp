#include "models/UQHomeModuleModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQHomeModuleModel UQHomeModuleModel::from(const QJsonValue& json)
{
    return {
        .id = longForKey(json, "id"),
        .name = UQstringForKey(json, "name"),
        .imgUrl = UQstringForKey(json, "imgUrl"),
        .native_id = UQstringForKey(json, "native_id"),
        .version = UQstringForKey(json, "version"),
        .h5_url = UQstringForKey(json, "h5_url"),
        .function_list_style = intForKey(json, "function_list_style"),
        .hasRedPoint = boolForKey(json, "hasRedPoint"),
    };
}

UQAllModuleModel UQAllModuleModel::from(const QJsonValue& json)
{
    return {
        .title = UQstringForKey(json, "title"),
        .data = recordsFrom<UQHomeModuleModel>(json["data"]),
    };
}

QJsonObject UQHomeModuleModel::toJson() const
{
    return {{"id", id},
            {"name", name},
            {"imgUrl", imgUrl},
            {"native_id", native_id},
            {"version", version},
            {"h5_url", h5_url},
            {"function_list_style", function_list_style},
            {"hasRedPoint", hasRedPoint}};
}

UQServiceModel UQHomeModuleModel::serviceEntry() const
{
    UQServiceModel entry;
    entry.NativeId = native_id;
    entry.content = name;
    entry.H5Url = h5_url;
    entry.type = function_list_style;
    entry.categoryId = QString::number(id);
    return entry;
}
