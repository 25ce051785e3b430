#pragma once

#include <QJsonValue>
#include <QString>

/// One of the user's own questions.
struct UQMyQuestionsModel {
    QString ID;
    QString user_id;
    QString msisdn;
    QString nick_name;
    QString user_img_url;
    QString topic;
    QString content;
    QString gmt_createtime;
    QString reply_count;
    QString hide_name;
    QString status;        ///< below 1 while it waits for a solution
    QString last_count;    ///< answers that the user has not seen
    QString last_reply_id; ///< the last answer that the user has seen

    static UQMyQuestionsModel from(const QJsonValue& json);
};
