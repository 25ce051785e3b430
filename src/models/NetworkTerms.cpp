#include "models/NetworkTerms.h"

#include "Common/json/Readers.h"

NetLimit NetLimit::from(const QJsonValue& json)
{
    return {.islimit = boolForKey(json, "islimit"), .type = intForKey(json, "type")};
}

NetRate NetRate::from(const QJsonValue& json)
{
    return {.net_status = boolForKey(json, "net_status"), .net_title = UQstringForKey(json, "net_title")};
}
