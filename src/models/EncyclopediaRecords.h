#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// A department or a typical group of the encyclopaedia.
struct UQSymptomTitleModel {
    int ID = 0;
    int placeid = 0; ///< the category's own id, for its diseases and for the followed department
    int type = 0;
    QString place;
    QString tag_img_a; ///< the icon while not chosen
    QString tag_img_b; ///< the icon while chosen

    static UQSymptomTitleModel from(const QJsonValue& json);
};

/// A disease of a category.
struct UQSymptomModel {
    QString ID;
    QString title;
    QString spellcode; ///< the letter it is listed under

    static UQSymptomModel from(const QJsonValue& json);
};
