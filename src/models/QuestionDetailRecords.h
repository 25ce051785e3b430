#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

/// An answer or a reply to one: on a question's page, and in the lists of my answers and of replies to me.
struct UQQAReplyModel {
    QString Id;
    QString title_id;
    QString user_id;
    QString msisdn;
    QString nick_name;
    QString comment;
    QString gmt_createtime;
    QString user_img_url;
    qint64 yes_count = 0;
    qint64 re_status = 0; ///< as sent: not 0 when adopted or rewarded
    qint64 status = 0;    ///< of the question: 0 while it waits
    QString reply_id;     ///< the answer that this one replies to
    QString re_nick_name;
    QString re_comment;
    bool has_red_sign = false;
    bool has_yes = false;  ///< the viewer has found it useful
    bool isdelete = false; ///< the question has been deleted

    static UQQAReplyModel from(const QJsonValue& json);
};

/// A question with the answers loaded so far.
struct UQQuestionsAndAnswersDetailModel {
    QString Id;
    QString user_id;
    QString msisdn;
    QString nick_name;
    QString user_img_url;
    QString title;
    QString topic;
    QStringList imgList;
    QString content;
    QString gmt_createtime;
    qint64 reply_count = 0;
    bool reward_status = false; ///< the viewer may adopt or reward an answer
    qint64 reward_score = 0;
    QList<UQQAReplyModel> arrayData;

    static UQQuestionsAndAnswersDetailModel from(const QJsonValue& json);

    /// Takes the question's fields from a later page and appends its answers. An answer that the viewer
    /// posted meanwhile and that the page brings leaves `myNewArray`, so that it shows once, where the
    /// server has it.
    void insertArrayToArray(const UQQuestionsAndAnswersDetailModel& page, QList<UQQAReplyModel>& myNewArray);
    static void deleteMyReply(const QString& replyId, QList<UQQAReplyModel>& array);
};
