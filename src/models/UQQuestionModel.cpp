#include "models/UQQuestionModel.h"

#include "Common/json/Readers.h"

UQQuestionModel UQQuestionModel::from(const QJsonValue& json)
{
    return {.questionID = UQstringForKey(json, "id"),
            .questionContent = UQstringForKey(json, "name"),
            .answerContent = UQstringForKey(json, "answer")};
}
