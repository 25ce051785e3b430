#include "models/PedometerModel.h"

#include "Common/json/Readers.h"

PedometerModel PedometerModel::from(const QJsonValue& json)
{
    return {.amount = UQstringForKey(json, "amount"),
            .endTime = UQstringForKey(json, "endTime"),
            .receive = intForKey(json, "receive"),
            .prizeId = UQstringForKey(json, "prizeId")};
}
