#include "models/ZVAppVersionModel.h"

#include "Common/json/Readers.h"

ZVAppVersionModel ZVAppVersionModel::from(const QJsonValue& json)
{
    return {.app_version = getStringValueForKey(json, "app_version"),
            .update_content = UQstringForKey(json, "update_content"),
            .plist_file_dir = UQstringForKey(json, "plist_file_dir"),
            .must_update = intForKey(json, "must_update"),
            .app_os = UQstringForKey(json, "app_os"),
            .url = UQstringForKey(json, "url"),
            .md5 = UQstringForKey(json, "md5"),
            .filename = UQstringForKey(json, "filename"),
            .filesize = doubleForKey(json, "filesize"),
            .islatest = boolForKey(json, "islatest"),
            .isdownload = boolForKey(json, "isdownload")};
}
