#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// One pushed article or article of goods.
struct UQPushNewsDetailModel {
    QString zx_id;
    QString title;
    QString img_url;
    int type = 0;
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
