#pragma once

#include <QJsonValue>
#include <QString>

/// A home entry that may carry a "new" mark.
struct UQHomeCategoryModel {
    int Id = 0;
    QString title;
    QString img_url;
    QString h5_url;
    int newtype_startus = 0; ///< 1: marked until clicked once, 2: always marked
    QString KKey1;           ///< the key under which a click is remembered
    QString mark_img_url;
    bool canClick = false;
    bool isLocalSource = false; ///< img_url names one of our own pictures
    QString desc_ribe;
    QString categoryId; ///< of a common-tools entry; set by whoever builds one

    static UQHomeCategoryModel from(const QJsonValue& json);
    /// Whether the entry has been clicked once.
    bool hasMark() const;
    /// Remembers the click of an entry that is marked until clicked.
    void click() const;
    bool showsNewMark() const;
};
