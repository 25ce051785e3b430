#pragma once

#include <QJsonValue>
#include <QString>

/// The newest release, as the server describes it.
struct ZVAppVersionModel {
    enum Urgency { Optional = 0, Required = 1 };

    QString app_version;
    QString update_content;
    QString plist_file_dir; ///< the address of its installation manifest
    int must_update = Optional;
    QString app_os;
    QString url;
    QString md5;
    QString filename;
    double filesize = 0;
    bool islatest = false;
    bool isdownload = false;

    static ZVAppVersionModel from(const QJsonValue& json);
};
