#include "api/MediaDetailCalls.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

Fields reader(const Field& deviceId = common::deviceId, const Field& userId = common::userId)
{
    return {userId, deviceId, common::token, common::sn};
}

} // namespace

void HTTPRequest::getProductDetailWithType(const QString& type, const QString& productId, OnReply success,
                                           OnError failure)
{
    // No product type has a dot, and ".." would leave the base.
    get(Read, Base::Main, Address::encode(type).remove('.') + "/" + Address::encode(productId) + ".html",
        reader())
        .reply(success, failure);
}

void HTTPRequest::getRecommendByProduct_id(const QString& productId, const QString& productType,
                                           OnReply success, OnError failure)
{
    get(Read, Base::Main, "product/getRecommends.html",
        {{"product_id", productId}, {"product_type", productType}, common::os, common::sn})
        .reply(success, failure);
}

void HTTPRequest::getProductFiles(const QString& productId, const QString& type, const QString& startNo,
                                  const QString& endNo, OnReply success, OnError failure)
{
    get(Read, Base::Main, "product/getProductFiles.html",
        {{"product_id", productId}, {"type", type}, {"start_no", startNo}, {"end_no", endNo}, common::sn})
        .reply(success, failure);
}

void HTTPRequest::getProductFiles2(const QString& productId, const QString& partnerId, const QString& startNo,
                                   const QString& endNo, OnReply success, OnError failure)
{
    get(Read, Base::Main, "product/getProductFiles2.html",
        {{"product_id", productId},
         {"cp_id", partnerId},
         {"start_no", startNo},
         {"end_no", endNo},
         common::sn,
         common::deviceId})
        .result(success, failure);
}

void HTTPRequest::getNovelDetailWithBook_id(const QString& bookId, OnReply success, OnError failure)
{
    get(Read, Base::Main, "book/" + Address::encode(bookId) + ".html", reader()).result(success, failure);
}

void HTTPRequest::getBooksPiledDetailWithBooksPiled_id(const QString& seriesId, const QString& userId,
                                                       const QString& deviceId, OnReply success,
                                                       OnError failure)
{
    get(Read, Base::Main, "book_stook/" + Address::encode(seriesId) + ".html",
        reader({"device_id", deviceId}, {"user_id", userId}))
        .refusal(ServerFault)
        .result(success, failure);
}

void HTTPRequest::getMusicDetailWithMusic_id(const QString& musicId, const QString& deviceId, OnReply success,
                                             OnError failure)
{
    get(Read, Base::Main, "music/" + Address::encode(musicId) + ".html", reader({"device_id", deviceId}))
        .refusal(ServerFault)
        .reply(success, failure);
}
