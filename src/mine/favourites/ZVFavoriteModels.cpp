#include "mine/favourites/ZVFavoriteModels.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

/// A number, or a text that holds one; 0 otherwise.
double numberOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return value.toString().trimmed().toDouble();
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return 0;
}

qint64 integerOf(const QJsonValue& value)
{
    if (value.isString()) {
        bool isWhole = false;
        const qint64 whole = value.toString().trimmed().toLongLong(&isWhole);
        if (isWhole)
            return whole;
    }
    return qint64(numberOf(value));
}

/// Texts as they stand; a number is written out, and anything else stays empty.
QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return {};
}

} // namespace

ZVFavoriteInformationModel ZVFavoriteInformationModel::from(const QJsonValue& reply)
{
    return {.code = textOf(reply["code"]),
            .errorMsg = textOf(reply["errorMsg"]),
            .success =
                reply["success"].isBool() ? reply["success"].toBool() : integerOf(reply["success"]) != 0};
}

ZVFavoriteTagModel ZVFavoriteTagModel::from(const QJsonValue& json)
{
    return {.tag_id = textOf(json["tag_id"]), .tag_name = textOf(json["tag_name"])};
}

void ZVFavoriteBaseModel::fillFrom(const QJsonValue& json)
{
    product_id = qint32(integerOf(json["product_id"]));
    product_name = textOf(json["product_name"]);
    product_type = textOf(json["product_type"]);
    product_author = textOf(json["product_author"]);
    product_pubdate = textOf(json["product_pubdate"]);
    product_status = qint32(integerOf(json["product_status"]));
    img_url = textOf(json["img_url"]);
    price = numberOf(json["price"]);
    duration = textOf(json["duration"]);
    file_totalsize = numberOf(json["file_totalsize"]);
    download_count = qint32(integerOf(json["download_count"]));
    episode_available = qint32(integerOf(json["episode_available"]));
    editor_remark = textOf(json["editor_remark"]);
    for (const QJsonValue tagJson : json["tag"].toArray())
        if (tagJson.isObject())
            tag.append(ZVFavoriteTagModel::from(tagJson));
    is_speed = integerOf(json["is_speed"]);
}

ZVFavoriteMovieModel ZVFavoriteMovieModel::from(const QJsonValue& json)
{
    ZVFavoriteMovieModel movie;
    movie.fillFrom(json);
    movie.cp_name = textOf(json["cp_name"]);
    return movie;
}

ZVFavoriteMusicModel ZVFavoriteMusicModel::from(const QJsonValue& json)
{
    ZVFavoriteMusicModel music;
    music.fillFrom(json);
    music.isalbum = qint32(integerOf(json["isalbum"]));
    music.episode_total = qint32(integerOf(json["episode_total"]));
    return music;
}

ZVFavoriteNovelModel ZVFavoriteNovelModel::from(const QJsonValue& json)
{
    ZVFavoriteNovelModel novel;
    novel.fillFrom(json);
    novel.is_stook = qint32(integerOf(json["is_stook"]));
    return novel;
}

template <class Record>
ZVFavoritePage<Record>
ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray(const QJsonValue& reply)
{
    ZVFavoritePage<Record> page{.status = ZVFavoriteInformationModel::from(reply)};
    const QJsonValue result = reply["result"];
    for (const QJsonValue product : result["products"].toArray())
        if (product.isObject())
            page.products.append(Record::from(product));
    page.count = integerOf(result["count"]);
    return page;
}

template ZVFavoritePage<ZVFavoriteMovieModel>
ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray<ZVFavoriteMovieModel>(
    const QJsonValue&);
template ZVFavoritePage<ZVFavoriteMusicModel>
ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray<ZVFavoriteMusicModel>(
    const QJsonValue&);
template ZVFavoritePage<ZVFavoriteNovelModel>
ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray<ZVFavoriteNovelModel>(
    const QJsonValue&);
