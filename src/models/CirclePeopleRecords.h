#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

/// A user in the community's lists: an expert, a follower, a circle's manager.
struct UQTopManModel {
    QString userid;
    QString nickName;
    QString imageUrlStr;
    qint64 tieziCount = 0;
    qint64 fensiCount = 0;
    bool status = false; ///< the user follows this person
    QString descp;
    QString score;
    int isDaRen = 0;   ///< the expert level; 1 and 2 have badges
    int isManager = 0; ///< the role, as on a post

    static UQTopManModel from(const QJsonValue& json);
};

/// The head of a personal page.
struct UQHomePageInfoModel {
    QString userId;
    QString nickName;
    QString imageUrlStr;
    qint64 tieZiCount = 0;
    qint64 watchCount = 0;
    qint64 fansCount = 0;
    qint64 quanziCount = 0;
    bool isWatch = false; ///< the user follows this person
    bool isMe = false;
    qint64 replyCount = 0;
    qint64 storeCount = 0;
    int isDaren = 0;
    QString userDesc;

    static UQHomePageInfoModel from(const QJsonValue& json);
};

/// The earlier reply that a circle message quotes.
struct UQAnswerInfo {
    QString nickName;
    QString answer;
    QString reNickName;

    static UQAnswerInfo from(const QJsonValue& json);
};

/// The post that a circle message belongs to.
struct UQTieZiInfo {
    qint64 tieziId = 0;
    QString userId;
    QString nickName;
    QString imgUrl;
    QString content;
    std::optional<UQAnswerInfo> answerInfo;

    static UQTieZiInfo from(const QJsonValue& json);
};

/// A reply to a post, or to a reply, as the message lists show it.
struct UQHealthCircleMsgModel {
    qint64 replyId = 0;
    qint64 answerId = 0;
    QString userId;
    QString nickName;
    QString reNickName; ///< empty when it answers the post
    QString userImgUrl;
    QString gmtCreatetime;
    QString comment;
    bool isChange = false; ///< the user has answered it
    UQTieZiInfo tieZiInfo;

    static UQHealthCircleMsgModel from(const QJsonValue& json);
};

/// A post or a topic that the editors recommend.
struct UQRecommendInfoModel {
    enum Type { Post = 1, Topic = 2 };

    QString sendtime;
    int type = 0;
    QString content;
    QString recordId; ///< of the post or the topic
    QString nickName;
    QString userId;
    QString userImgUrl;
    QString imgUrl;
    QString topic;

    static UQRecommendInfoModel from(const QJsonValue& json);
};

/// The beans that the user has earned this week and this month, as the server writes them.
struct UQBeansInfo {
    QString week_score;
    QString month_score;

    static UQBeansInfo from(const QJsonValue& json);
};

/// The latest of the editors' recommendations, at the head of the circle messages.
struct UQRecommendTopInfo {
    int num = 0; ///< how many are new
    QString img_url;
    QString content;

    static UQRecommendTopInfo from(const QJsonValue& json);
};
