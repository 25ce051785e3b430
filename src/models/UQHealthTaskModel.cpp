#include "models/UQHealthTaskModel.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

UQHealthTaskModel UQHealthTaskModel::from(const QJsonValue& json)
{
    return {
        .Id = numberUQstringForKey(json, "id"),
        .img_url = UQstringForKey(json, "img_url"),
        .score = intForKey(json, "score"),
        .h_score = intForKey(json, "h_score"),
        .task_name = numberUQstringForKey(json, "task_name"),
        .finish = boolForKey(json, "finish"),
    };
}

UQHealthTaskModelParent UQHealthTaskModelParent::from(const QJsonValue& json)
{
    return {
        .typeName = UQstringForKey(json, "typeName"),
        .nameId = numberUQstringForKey(json, "nameId"),
        .multiple = doubleForKey(json, "multiple"),
        .taskArray = recordsFrom<UQHealthTaskModel>(json["list"]),
    };
}

QJsonObject UQHealthTaskModel::toArchive() const
{
    return {{"Id", Id},
            {"img_url", img_url},
            {"score", QString::number(score)},
            {"h_score", QString::number(h_score)},
            {"task_name", task_name},
            {"finish", finish ? "1" : "0"},
            {"multiple", textOf(multiple)}};
}

UQHealthTaskModel UQHealthTaskModel::fromArchive(const QJsonValue& archive)
{
    UQHealthTaskModel task = from(archive);
    task.Id = UQstringForKey(archive, "Id");
    task.multiple = doubleForKey(archive, "multiple");
    return task;
}

int UQHealthTaskModel::points() const
{
    return multiple > 1 ? intOf(score * multiple + 0.5) : score;
}
