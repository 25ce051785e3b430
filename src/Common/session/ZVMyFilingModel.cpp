#include "Common/session/ZVMyFilingModel.h"

#include "Common/json/Readers.h"
#include "platform/core/Runtime.h"

ZVMyFilingModel ZVMyFilingModel::from(const QJsonValue& json)
{
    return {
        .isCreate = true,
        .TrueName = UQstringForKey(json, "name"),
        .Cid = UQstringForKey(json, "card_no"),
        .Sex = intForKey(json, "sex"),
        .Phone = UQstringForKey(json, "phone"),
        .Address = UQstringForKey(json, "address"),
        .IDCard = UQstringForKey(json, "id_no"),
        .Id = UQstringForKey(json, "id"),
    };
}

ZVMyFilingModel& ZVMyFilingModel::share()
{
    return shared<ZVMyFilingModel>();
}

void ZVMyFilingModel::setDataWith(const ZVMyFilingModel& patient)
{
    share() = patient;
    share().isCreate = true;
}

void ZVMyFilingModel::clear()
{
    share() = {};
}
