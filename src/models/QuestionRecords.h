#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// One question of a question list.
struct UQQuestionsAndAnswersMainModel {
    QString Id;
    QString user_id;
    QString user_img_url;
    QString msisdn;
    QString nick_name;
    QString title;
    QString content;
    QString topicId; ///< set by the ask page on a question just published
    QString topic;
    QString pubTime;
    bool hasResolve = false;
    QString askContent;    ///< the latest answer
    QString replyNickName; ///< who gave it, with a colon
    qint64 reply_count = 0;
    QString hide_name;
    qint64 reward_score = 0;
    QString last_count;
    bool has_img = false;

    static UQQuestionsAndAnswersMainModel from(const QJsonValue& json);
};

/// A tag that questions are filed under.
struct UQQuestionsAndAnswersTagModel {
    QString Id;
    QString topic;

    static UQQuestionsAndAnswersTagModel from(const QJsonValue& json);
};

/// The tags of a whole reply of the tag list, as the server gives it and as the local data cache keeps it.
QList<UQQuestionsAndAnswersTagModel> questionTagsOf(const QJsonValue& reply);

/// A question on the home page.
struct UQQATalkListHomeModel {
    QString Id;
    QString content;
    QString topic;
    QString img_url;
    qint64 reward_score = 0;
    qint64 reply_count = 0;

    static UQQATalkListHomeModel from(const QJsonValue& json);
};

/// A hot question on the circles page.
struct UQQAHotModel {
    QString Id;
    QString content;
    QString reply_count;
    bool status = false; ///< it offers a reward

    static UQQAHotModel from(const QJsonValue& json);
};
