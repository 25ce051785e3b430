#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// A column of healthy eating.
struct UQEatHealthyModel {
    QString Id;
    QString name;
    QString img_url;

    static UQEatHealthyModel from(const QJsonValue& json);
};

/// An article of a column.
struct UQEatHealthyItemModel {
    QString Id;
    QString title;
    QString content;
    QString img_url;
    QString h5_url;

    static UQEatHealthyItemModel from(const QJsonValue& json);
};

/// One page of a column: its name and its articles.
struct UQEatHealthyColumnPage {
    QString columnName;
    QList<UQEatHealthyItemModel> articles;

    static UQEatHealthyColumnPage from(const QJsonValue& json);
};
