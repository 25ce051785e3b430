#pragma once

#include <QJsonValue>
#include <QString>

/// A circle reply that the user received or wrote.
struct UQReceivePostsMsgModel {
    QString Id;
    QString tiezi_id;
    QString user_id;
    QString answer_id;
    QString nick_name;
    QString comment;
    QString gmt_createtime;
    QString user_img_url;
    QString re_comment; ///< the text that was replied to
    QString re_user_id;
    QString re_nick_name;
    QString reply_id;
    QString circle;
    bool has_red = false; ///< unread
    QString type_id;
    bool ismytype = false; ///< the user belongs to the post's circle

    static UQReceivePostsMsgModel from(const QJsonValue& json);
};
