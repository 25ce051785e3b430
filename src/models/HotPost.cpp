#include "models/HotPost.h"

#include "Common/json/Readers.h"

HotPost HotPost::from(const QJsonValue& json)
{
    return {.id = longForKey(json, "id"), .descp = UQstringForKey(json, "descp")};
}
