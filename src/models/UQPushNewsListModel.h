#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// What a pushed article of the health news opens, by its `type`.
enum class PushedNews { WebPage = 0, Address = 1, Goods = 2, Question = 3, HealthServices = 4 };

/// What a pushed article of goods opens, by its `type`.
enum class PushedOffer {
    PointsMall = 1,
    PointsMallPage = 2,
    Wallet = 3,
    WelfareTab = 4,
    EarlyBird = 5,
    Pedometer = 6,
    CirclesTab = 7,
    Questions = 8,
    HealthTasks = 9,
};

/// One pushed article or article of goods.
struct UQPushNewsDetailModel {
    QString zx_id;
    QString title;
    QString img_url;
    int type = 0; ///< a PushedNews or a PushedOffer; another number opens nothing
    QString h5_url;
    QString wap_url;
    QString good_id;
    QString ask_id;

    static UQPushNewsDetailModel from(const QJsonValue& json);
};

/// The news or goods that were pushed together.
struct UQPushNewsListModel {
    QString Id;
    QString pushtime;
    QList<UQPushNewsDetailModel> zixunList;

    static UQPushNewsListModel from(const QJsonValue& json);
    static UQPushNewsListModel fromPushGoods(const QJsonValue& json);
};
