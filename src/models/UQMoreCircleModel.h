#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

/// The manager of a circle.
struct UQManagerInfo {
    QString descp;
    int isManager = 0; ///< the role, as on a post
    QString nickName;
    int status = 0;
    QString userId;
    QString userImgUrl;

    static UQManagerInfo from(const QJsonValue& json);
};

/// A type of circles, or a reference to one circle by id and name.
struct UQCircleTypeModel {
    qint64 typeId = 0;
    QString typeName;
    QString circle;
    QString imageUrlStr;

    static UQCircleTypeModel from(const QJsonValue& json);
};

/// A circle, with its counters and the user's own flags.
struct UQMoreCircleModel {
    QString imageUrlStr;
    QString circleName;
    qint64 circleId = 0;
    QString content;
    bool isJoin = false;    ///< pages flip this after a join or quit
    qint64 number = 0;      ///< posts
    qint64 friendCount = 0; ///< members
    qint64 tieZiCount = 0;
    int type = 0;
    qint64 tzCount = 0;
    qint64 qyCount = 0;
    bool status = false; ///< joined, as the server sent it
    bool isred = false;  ///< has news for the user
    bool isAdmin = false;
    std::optional<UQManagerInfo> manager; ///< only the circle's detail names one

    static UQMoreCircleModel from(const QJsonValue& json);
    UQCircleTypeModel reference() const { return {.typeId = circleId, .circle = circleName}; }
};
