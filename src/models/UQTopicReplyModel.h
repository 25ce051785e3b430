#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/// An answer under a reply, or the row that offers to show all answers.
struct UQTopicAnswerModel {
    std::optional<qint64> answerId; ///< absent on the view-all row
    qint64 replyId = 0;
    QString nickName;
    QString answer;     ///< as shown: the names, then the text
    QString reNickName; ///< who is answered
    QString userId;

    static UQTopicAnswerModel from(const QJsonValue& json);
    bool isViewAllRow() const { return !answerId; }
};

/// A reply to a post: one floor of its page.
struct UQTopicReplyModel {
    qint64 showCount = 0; ///< how many answers it has
    qint64 replyId = 0;
    qint64 tieziId = 0;
    QString userId;
    QString nickName;
    QString imageUrlStr;
    QString comment;
    QString time;
    qint64 yesCount = 0;
    bool isHelpful = false; ///< the user likes it
    QList<UQTopicAnswerModel> answerList;
    bool isHot = false;            ///< came from the hot list
    qint64 flour = 0;              ///< floor number
    bool isAddByLocalInfo = false; ///< just written by the user

    static UQTopicReplyModel from(const QJsonValue& json);
    /// With the answers that came along and, when there are more than are sent, the view-all row.
    static UQTopicReplyModel withAnswers(const QJsonValue& json);
};
