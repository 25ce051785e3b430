#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// The card at the top of a hospital's guide.
struct MedicalGuideHomeHeaderModel {
    QString station_logo;
    QString station_address;
    QString station_id;
    QString station_level;
    QString station_phone;
    QString station_name;

    static MedicalGuideHomeHeaderModel from(const QJsonValue& json);
};

struct MedicalGuideHomeCategoryModel {
    QString category_imgurl;
    QString category_name;
    QString category_id;
    /// Whether it has content yet.
    bool category_type = false;
    QString h5_url;

    static MedicalGuideHomeCategoryModel from(const QJsonValue& json);
};

struct MedicalGuideHomeGroupModel {
    QString group_name;
    QString group_id;
    QList<MedicalGuideHomeCategoryModel> categoryList;

    static MedicalGuideHomeGroupModel from(const QJsonValue& json);
};

/// A hospital's guide: its card and its groups of categories.
struct MedicalGuideHome {
    MedicalGuideHomeHeaderModel header;
    QList<MedicalGuideHomeGroupModel> groups;

    static MedicalGuideHome from(const QJsonValue& json);
};
