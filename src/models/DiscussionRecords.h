#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

/// One option of a vote, with the votes that it has and that the whole vote has.
struct UQTopicOptionModel {
    qint64 ID = 0;
    qint64 title_id = 0;
    qint64 vote_count = 0;
    qint64 total = 0;
    QString options; ///< its wording

    static UQTopicOptionModel from(const QJsonValue& json);
};

/// A discussion topic: a short piece to read and comment on, and, when it is a vote, to vote on.
struct UQTopicModel {
    static constexpr qint64 Vote = 2;

    QString ID;
    QString msisdn; ///< the author's mobile number, never shown
    QString topic;
    QString title;
    qint64 discuss_type = 0;
    QString content;
    QString gmt_createtime; ///< shown as the server writes it
    qint64 click_count = 0;
    qint64 comment_count = 0;
    /// Picture addresses; an entry may be null.
    QJsonArray img_url;
    QString user_id;
    QString has_red_sign;
    /// The option that the user voted for; 0 before voting.
    qint64 myVote = 0;
    QString issuer; ///< the author's name
    /// Set by the list that shows the topic.
    QList<UQTopicOptionModel> optionArray;
    /// The whole text, rather than its first lines.
    bool isShowAll = false;

    static UQTopicModel from(const QJsonValue& json);
    QString getclick_countString() const { return QString::number(click_count); }
    QString getcomment_countString() const { return QString::number(comment_count); }
};

/// A comment under a discussion topic.
struct UQCommentModel {
    qint64 ID = 0;
    qint64 title_id = 0;
    QString msisdn; ///< the commenter's mobile number, never shown
    QString title;
    QString comment;
    QString gmt_createtime;
    QString status;
    QString issuer; ///< the commenter's name
    QString img_url_user;

    static UQCommentModel from(const QJsonValue& json);
    /// The id of the last comment, from which the next page goes on; 0 for none.
    static qint64 getTopId(const QList<UQCommentModel>& comments);
};
