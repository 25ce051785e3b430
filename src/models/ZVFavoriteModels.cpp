#include "models/ZVFavoriteModels.h"

#include "Common/json/Readers.h"
#include "models/Records.h"

ZVFavoriteInformationModel ZVFavoriteInformationModel::from(const QJsonValue& reply)
{
    return {.code = textOf(reply["code"]),
            .errorMsg = textOf(reply["errorMsg"]),
            .success = boolOf(reply["success"])};
}

ZVFavoriteTagModel ZVFavoriteTagModel::from(const QJsonValue& json)
{
    return {.tag_id = textOf(json["tag_id"]), .tag_name = textOf(json["tag_name"])};
}

void ZVFavoriteBaseModel::fillFrom(const QJsonValue& json)
{
    product_id = intOf(json["product_id"]);
    product_name = textOf(json["product_name"]);
    product_type = textOf(json["product_type"]);
    product_author = textOf(json["product_author"]);
    product_pubdate = textOf(json["product_pubdate"]);
    product_status = intOf(json["product_status"]);
    img_url = textOf(json["img_url"]);
    price = doubleOf(json["price"]);
    duration = textOf(json["duration"]);
    file_totalsize = doubleOf(json["file_totalsize"]);
    download_count = intOf(json["download_count"]);
    episode_available = intOf(json["episode_available"]);
    editor_remark = textOf(json["editor_remark"]);
    for (const QJsonValue tagJson : json["tag"].toArray())
        if (tagJson.isObject())
            tag.append(ZVFavoriteTagModel::from(tagJson));
    is_speed = longOf(json["is_speed"]);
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
    music.isalbum = intOf(json["isalbum"]);
    music.episode_total = intOf(json["episode_total"]);
    return music;
}

ZVFavoriteNovelModel ZVFavoriteNovelModel::from(const QJsonValue& json)
{
    ZVFavoriteNovelModel novel;
    novel.fillFrom(json);
    novel.is_stook = intOf(json["is_stook"]);
    return novel;
}

template <class Record>
ZVFavoritePage<Record>
ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray(const QJsonValue& reply)
{
    const QJsonValue result = reply["result"];
    return {.status = ZVFavoriteInformationModel::from(reply),
            .products = objectRecordsFrom<Record>(result["products"]),
            .count = longOf(result["count"])};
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
