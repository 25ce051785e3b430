#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// A tag that the user may select.
struct UQMySelectDnaModel {
    QString tagId;
    QString tagName;
    bool hasSelect = false;

    /// The user's health tags: those of "mine", chosen, then the "others".
    static QList<UQMySelectDnaModel> userTagsFrom(const QJsonValue& json);
    /// The categories of the health campaigns, each with its "id" and "type_name".
    static QList<UQMySelectDnaModel> campaignCategoriesFrom(const QJsonValue& json);
};
