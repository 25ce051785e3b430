#include "models/CentreFigures.h"

#include "Common/json/Readers.h"

CentreFigures CentreFigures::from(const QJsonValue& json)
{
    return {.h_score = intForKey(json, "h_score"), .undone_task_num = intForKey(json, "undone_task_num")};
}
