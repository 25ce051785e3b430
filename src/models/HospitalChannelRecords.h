#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// A hospital of the channel, or of a search for hospitals.
struct UQHOspitalInfoNewModel {
    QString name;
    QString logo;
    QString h5_url;
    QString desc;
    QString hospital_id;

    static UQHOspitalInfoNewModel from(const QJsonValue& json);
};

/// The hospitals that came to the user's list in one way.
struct UQHOspitalInfoCategoryModel {
    enum Type : int { Visited = 1, Favourite = 2, Browsed = 3 };

    QString typeName;
    /// Whatever number the server gives, for a deletion sends it back.
    Type hosptail_type{};
    QList<UQHOspitalInfoNewModel> arrayList;

    static UQHOspitalInfoCategoryModel from(const QJsonValue& json);
};
