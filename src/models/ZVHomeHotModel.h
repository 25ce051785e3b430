#pragma once

#include <QJsonValue>

/// The sections of the media catalog's home, each as the server sends it.
struct ZVHomeHotModel {
    QJsonValue home_banner;
    QJsonValue homepage_app;
    QJsonValue homepage_game;
    QJsonValue homepage_video;
    QJsonValue homepage_book;
    QJsonValue homepage_music;

    static ZVHomeHotModel from(const QJsonValue& json)
    {
        return {json["home_banner"],    json["homepage_app"],  json["homepage_game"],
                json["homepage_video"], json["homepage_book"], json["homepage_music"]};
    }
};
