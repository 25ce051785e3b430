#pragma once

#include <QJsonValue>
#include <QString>

/// A common problem with the operator's answer.
struct UQQuestionModel {
    QString questionID;
    QString questionContent;
    QString answerContent;

    static UQQuestionModel from(const QJsonValue& json);
};
