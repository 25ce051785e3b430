#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

/// One day of an early-bird issue.
struct UQBirdDay {
    QString date; ///< "MM-dd"
    bool isToday = false;
    bool hasSigned = false;

    static UQBirdDay from(const QJsonValue& json);
};

/// The user's part in the current early-bird issue.
struct UQBirdSignInfoModel {
    QString userId;
    QString issueId;
    int punchStatus = 0;       ///< 0 to 6; decides what the buttons offer
    QString signTime;          ///< the morning time limit
    int times = 0;             ///< the stake multiple
    QList<UQBirdDay> timeList; ///< the issue's days
    QString signImgUrl;
    QString issue_id;
    QString punch_prompt;

    static UQBirdSignInfoModel from(const QJsonValue& json);
};

/// The draw of an early-bird issue.
struct UQBirdLotteryInfoModel {
    double money = 0; ///< the prize pool, in yuan
    int joinCount = 0;
    int signCount = 0;
    int personTime = 0; ///< how many finished
    QString issue;
    QString date;
    int time = 0;
    QString issueId;
    QString lotteryIntr; ///< the rules
    QString nextInfo;

    static UQBirdLotteryInfoModel from(const QJsonValue& json);
};

/// A prize or a withdrawal.
struct UQBirdTreasureModel {
    int type = 0;      ///< 2: a withdrawal
    int payStatus = 0; ///< 1: completed
    QString content;
    QString payStatusName;
    double money = 0; ///< in yuan
    QString account;
    QString date;

    static UQBirdTreasureModel from(const QJsonValue& json);
};

/// A past early-bird issue.
struct UQBirdActivityModel {
    QString starttime;
    QString issue;
    QString lotteryCount;
    QString lotteryDate;
    QString joinCount;
    QString all_money;
    QString person_time;

    static UQBirdActivityModel from(const QJsonValue& json);
};

/// An order for a stake to be paid through Alipay.
struct UQBirdStakeOrder {
    QString orderId;
    QString goodsName;
    QString desc;
    std::optional<qint64> payCents; ///< none when the amount is missing or unreadable

    static UQBirdStakeOrder from(const QJsonValue& json);
};

/// An order for a stake, as the server describes it.
struct UQBirdOrderInfoModel {
    QJsonObject fields;

    static UQBirdOrderInfoModel from(const QJsonValue& json);
};
