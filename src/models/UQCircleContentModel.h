#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/// The author of a post.
struct UQUserInfoModel {
    QString userId;
    QString nickName;
    QString imageStr;
    int isDaren = 0;
    int isManager = 0;

    static UQUserInfoModel from(const QJsonValue& json);
};

/// One item of a post's body: a link, a picture or a paragraph, or several of them, as the server gives them.
struct UQPostBodyItem {
    QString web_url;
    QString url_desc;
    QString img_url;
    qreal width = 0; ///< of the picture; 0 when the server leaves it out
    qreal height = 0;
    QString img_desc; ///< a paragraph
    QString topic;

    static UQPostBodyItem from(const QJsonValue& json);
};

/// A post in a circle, with its author, its counters and the user's own flags.
struct UQCircleContentModel {
    QString recordId; ///< the post's id in search results
    qint64 contentId = 0;
    QString circle;
    QString time;
    QString content; ///< begins with the topic's marker when the post belongs to one
    qint64 visitCount = 0;
    qint64 replyCount = 0;
    qint64 yesCount = 0;
    qint64 circleId = 0;
    QList<UQPostBodyItem> imageList;
    QString address;
    QString topicId; ///< empty: no topic
    QString topic;
    QString title;
    bool isFormat = false; ///< an image-and-text post
    std::optional<UQUserInfoModel> userInfo;
    bool hasYes = false;  ///< the user likes it
    int isDaren = 0;      ///< the author's expert level; 1 and 2 have badges
    int isManager = 0;    ///< the author's role in the circle; 0 is none
    bool isStore = false; ///< among the user's favourites
    bool isJoinCircle = false;
    QString nickName;
    bool status = false; ///< the user follows the author
    QString userId;
    QString imageStr; ///< the author's picture
    bool isTop = false;

    static UQCircleContentModel from(const QJsonValue& json);
    /// The addresses of the post's pictures.
    QStringList imageUrls() const;
};

/// A pinned post of a circle or a topic, with the reason that its manager gave.
struct UQPinnedPostModel {
    qint64 id = 0;
    QString descp; ///< the reason
    UQCircleContentModel post;

    static UQPinnedPostModel from(const QJsonValue& json);
};
