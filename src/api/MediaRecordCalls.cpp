#include "api/MediaRecordCalls.h"

#include "Common/identity/ZVCommonTool.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

/// Adds to or removes from one of the user's lists.
Call listChange(Effect effect, const QString& path, const Fields& what)
{
    return get(effect, Base::Main, path, {common::user})
        .query(what)
        .query({common::deviceId})
        .refusal(ServerFault);
}

/// The server spells product types with a leading zero.
Field productTypeField(const QString& type)
{
    return {"product_type", "0" + type};
}

Field businessCode()
{
    return {"biz_code", ZVCommonTool::getAPModel().biz_code};
}

} // namespace

void HTTPRequest::getUserCollectionWithUser_id(const QString& userId, const QString& deviceId,
                                               const QString& token, const QString& type, int page, int rows,
                                               OnRecord<ZVFavoritePage<ZVFavoriteMovieModel>> success,
                                               OnError failure)
{
    get(Read, Base::Main, "user/getFavorites.html",
        {{"user_id", userId},
         {"token", token},
         {"type", type},
         {"pageno", page},
         {"pagesize", rows},
         {"device_id", deviceId},
         common::sn})
        .refusal(ServerFault)
        .reply({appLifetime(),
                [success](const QJsonValue& reply) {
                    if (success)
                        success(ZVFavoriteConverModel::ZVFavoriteDictionaryConvertToZVFavoriteModelArray<
                                ZVFavoriteMovieModel>(reply));
                }},
               std::move(failure));
}

void HTTPRequest::addFavoriteWith(const QString& productId, const QString& type, Action success,
                                  OnError failure)
{
    listChange(Change, "user/addFavorites.html", {{"product_id", productId}, {"type", type}})
        .done(success, failure);
}

void HTTPRequest::CancelFavoriteWith(const QString& productIds, Action success, OnError failure)
{
    listChange(Change, "user/delFavorites.html", {{"product_id", productIds}}).done(success, failure);
}

void HTTPRequest::CancelAllFavoriteWith(const QString& type, Action success, OnError failure)
{
    listChange(Change, "user/delAllFavorites.html", {{"type", type}}).done(success, failure);
}

void HTTPRequest::getUserSingleChase(const QString& type, int page, int rows, OnReply success,
                                     OnError failure)
{
    get(Read, Base::Main, "user/getTraces.html",
        {common::userId,
         {"type", type},
         common::token,
         {"pageno", page},
         {"pagesize", rows},
         common::deviceId,
         common::sn})
        .reply(success, failure);
}

void HTTPRequest::addSingleChaseWith(const QString& productId, const QString& type, Action success,
                                     OnError failure)
{
    listChange(Change, "user/addTraces.html", {{"product_id", productId}, {"type", type}})
        .refusal(serverFaultWithMessage)
        .done(success, failure);
}

void HTTPRequest::cancellSingleChaseWith(const QString& productId, Action success, OnError failure)
{
    listChange(Change, "user/delTraces.html", {{"product_id", productId}}).done(success, failure);
}

void HTTPRequest::canAllSingleChaseWith(const QString& productType, Action success, OnError failure)
{
    get(Change, Base::Main, "user/delTracesByProductType.html",
        {common::userId, common::deviceId, {"product_type", productType}, common::token})
        .refusal(ServerFault)
        .done(success, failure);
}

void HTTPRequest::hotSingleChaseWithUUID(const QString& deviceId, OnReply success, OnError failure)
{
    get(Read, Base::Main, "homepage/ios/count_my_traces.html",
        {{"device_id", deviceId}, common::user, common::sn})
        .result(success, failure);
}

void HTTPRequest::downloadCountWihtProductId(const QString& productId, const QString& productType,
                                             const QString& type, Action success, OnError failure)
{
    get(Change, Base::App, "user/download.html",
        {common::deviceId,
         {"product_id", productId},
         common::sn,
         productTypeField(productType),
         {"type", type},
         common::userId,
         businessCode(),
         common::os})
        .refusal(serverFaultWithMessage)
        .done(success, failure);
}

void HTTPRequest::addPVWithProductId(const QString& productId, bool isFromSearch, int productType,
                                     Action success, OnError failure)
{
    Fields view{
        common::userId, {"product_id", productId}, common::sn, productTypeField(QString::number(productType)),
        businessCode(), common::deviceId,          common::os};
    if (isFromSearch)
        view.append(Field("from", "search"));
    get(Change, Base::App, "user/pv.html", view).refusal(serverFaultWithMessage).done(success, failure);
}

void HTTPRequest::getDownloadProductSuccess(OnReply success, OnError failure)
{
    get(Read, Base::Main, "api/download_list.htm").refusal(serverFaultWithMessage).result(success, failure);
}
