#include "api/MediaCatalogCalls.h"

#include "Common/cache/LocalData.h"
#include "api/NetworkStateCheck.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Call listing(Effect effect, const QString& path, const Fields& query = {common::sn})
{
    return get(effect, Base::Main, path, query).refusal(ServerFault);
}

void keepCopy(const QJsonValue& value, const QString& path)
{
    PublicConfig::updateDataServicesToLocalData(value, Address::make(Base::Main, path));
}

} // namespace

void HTTPRequest::hotWithSuccess(OnRecord<ZVHomeHotModel> success, OnError failure)
{
    const QString path = "homepage/ios.html";
    const auto granted = [path, success](const QJsonValue& result) {
        success(ZVHomeHotModel::from(result));
        if (!result.isUndefined())
            keepCopy(result, path);
    };
    listing(Read, path).result({appLifetime(), granted}, failure);
}

void HTTPRequest::updateDataToLocalData(const QJsonValue& value)
{
    keepCopy(value, "homepage/newput.html");
}

void HTTPRequest::rankingWithType(const QString& type, int page, int pageSize, OnReply success,
                                  OnError failure)
{
    listing(Read, "ranking/ios/" + Address::encode(type) + ".html",
            {{"pageno", page}, {"page_size", pageSize}, common::sn})
        .reply(success, failure);
}

void HTTPRequest::getProductWithTag(const QString& tag, OnReply success, OnError failure)
{
    listing(Read, "homepage/ios/" + Address::encode(tag) + ".html").result(success, failure);
}

void HTTPRequest::getFilterProductWithPage(int page, int rows, const QString& tagIds, const QString& type,
                                           const QString& order, const QString& set, OnReply success,
                                           OnError failure)
{
    listing(Read, "cgi-bin/tag_filter.cgi",
            {{"tagid", tagIds},
             {"pageno", page},
             {"pagesize", rows},
             common::os,
             {"type", type},
             {"order", order},
             {"set", set},
             common::sn})
        .result(success, failure);
}

void HTTPRequest::getBooksPiledWithPage(int page, int rows, const QString& tagIds, const QString& order,
                                        OnReply success, OnError failure)
{
    listing(
        Read, "book_stook/stook_list.html",
        {{"pageno", page}, {"pagesize", rows}, {"tagid", tagIds}, common::os, common::sn, {"order", order}})
        .result(success, failure);
}

void HTTPRequest::getProductBySpecialTopicWithTopic_id(const QString& topicId, OnReply success,
                                                       OnError failure)
{
    listing(Read, "cat/" + Address::encode(topicId) + ".html").result(success, failure);
}

void HTTPRequest::installedMandatoryWithType(const QString& type, OnReply success, OnError failure)
{
    listing(Read, "product/necessaryApp_ios_" + Address::encode(type) + ".html").reply(success, failure);
}

void HTTPRequest::getAPLocalProductsSuccess(OnReply success, OnError failure)
{
    Reachability::isMervalonWifiWithCompletion({appLifetime(), [success, failure](bool isOnHospitalWifi) {
                                                    getAPLocalProductsSuccess(success, failure,
                                                                              isOnHospitalWifi);
                                                }});
}

void HTTPRequest::getAPLocalProductsSuccess(OnReply success, OnError failure, bool isOnHospitalWifi)
{
    if (!isOnHospitalWifi)
        return failure(loadError());
    get(Read, Base::AppRoot, "get_local_products.html").reply(success, failure);
}
