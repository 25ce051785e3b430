#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// Whether a favourites reply was granted, as it says at its top.
struct ZVFavoriteInformationModel {
    QString code;
    QString errorMsg;
    bool success = false;

    static ZVFavoriteInformationModel from(const QJsonValue& reply);
};

/// A tag of a favourite product.
struct ZVFavoriteTagModel {
    QString tag_id;
    QString tag_name;

    static ZVFavoriteTagModel from(const QJsonValue& json);
};

/// What every favourite product of the media catalogue has.
struct ZVFavoriteBaseModel {
    qint32 product_id = 0;
    QString product_name;
    QString product_type; ///< "01" is a video
    QString product_author;
    QString product_pubdate;
    qint32 product_status = 0;
    QString img_url;
    double price = 0;
    QString duration;
    double file_totalsize = 0; ///< in kilobytes
    qint32 download_count = 0;
    qint32 episode_available = 0;
    QString editor_remark;
    QList<ZVFavoriteTagModel> tag;
    qint64 is_speed = 0; ///< 1 marks the cover as sped up

protected:
    void fillFrom(const QJsonValue& json);
};

struct ZVFavoriteMovieModel : ZVFavoriteBaseModel {
    QString cp_name; ///< the content provider

    static ZVFavoriteMovieModel from(const QJsonValue& json);
};

struct ZVFavoriteMusicModel : ZVFavoriteBaseModel {
    qint32 isalbum = 0;
    qint32 episode_total = 0;

    static ZVFavoriteMusicModel from(const QJsonValue& json);
};

struct ZVFavoriteNovelModel : ZVFavoriteBaseModel {
    qint32 is_stook = 0;

    static ZVFavoriteNovelModel from(const QJsonValue& json);
};

/// One page of favourites of one kind, with the status of its reply and the total of that kind.
template <class Record>
struct ZVFavoritePage {
    ZVFavoriteInformationModel status;
    QList<Record> products;
    qint64 count = 0;
};

namespace ZVFavoriteConverModel {

/// Reads the whole reply of the favourites list. The total comes from the reply's count, never from the
/// page's length.
template <class Record>
ZVFavoritePage<Record> ZVFavoriteDictionaryConvertToZVFavoriteModelArray(const QJsonValue& reply);

} // namespace ZVFavoriteConverModel
