#include "models/NetLimit.h"

#include "Common/json/Readers.h"

NetLimit NetLimit::from(const QJsonValue& json)
{
    return {.islimit = boolForKey(json, "islimit"), .type = intForKey(json, "type")};
}
