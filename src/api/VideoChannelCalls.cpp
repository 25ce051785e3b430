#include "api/VideoChannelCalls.h"

#include "Common/http/ZVHTTPEngine.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

Call productPage(Effect effect, const QString& path, const QString& productType, int pageIndex, int pageSize)
{
    return get(effect, Base::Main, path,
               {common::os,
                {"pageno", pageIndex},
                {"pagesize", pageSize},
                common::sn,
                {"product_type", productType}})
        .refusal(ServerFault);
}

Call videoDetail(Effect effect, const QString& folder, const QString& videoId, const QString& deviceId)
{
    return get(effect, Base::Main, folder + Address::encode(videoId) + ".html",
               {{"device_id", deviceId}, common::user, common::sn});
}

} // namespace

void HTTPRequest::getHotCategory(OnReply success, OnError failure)
{
    get(Read, Base::Main, "video/category.html", {common::platformOs, common::sn}).reply(success, failure);
}

void HTTPRequest::getHotMovieBanner(OnReply success, OnError failure)
{
    get(Read, Base::Main, "video/banner.html", {common::platformOs, common::sn}).reply(success, failure);
}

void HTTPRequest::getVideoArea(const QString& upCode, OnReply success, OnError failure)
{
    get(Read, Base::Main, "tag/ios/getVideoArea.html", {common::sn, {"upCode", upCode}})
        .reply(success, failure);
}

void HTTPRequest::getProductTag(const QString& upCode, const QString& productType, OnReply success,
                                OnError failure)
{
    get(Read, Base::Main, "tag/ios/getProductTag.html",
        {common::sn, {"upCode", upCode}, {"product_type", productType}})
        .reply(success, failure);
}

void HTTPRequest::hotTag(const QString& productType, OnReply success, OnError failure)
{
    get(Read, Base::Main, "tag/ios/hotTag2.html", {common::sn, {"product_type", productType}})
        .reply(success, failure);
}

void HTTPRequest::getLocalProduct(const QString& productType, int pageIndex, int pageSize, OnReply success,
                                  OnError failure)
{
    productPage(Read, "cgi-bin/local_product.cgi", productType, pageIndex, pageSize).result(success, failure);
}

void HTTPRequest::getOutProduct(const QString& productType, int pageIndex, int pageSize, OnReply success,
                                OnError failure)
{
    productPage(Read, "cgi-bin/out_product.cgi", productType, pageIndex, pageSize).result(success, failure);
}

void HTTPRequest::getVideoDetailWithVideo_id(const QString& videoId, const QString& deviceId, OnReply success,
                                             OnError failure)
{
    videoDetail(Read, "video/", videoId, deviceId).reply(success, failure);
}

void HTTPRequest::getVideoDetailSplitWithVideo_id(const QString& videoId, const QString& deviceId,
                                                  OnReply success, OnError failure)
{
    videoDetail(Read, "video/split/", videoId, deviceId).reply(success, failure);
}

void HTTPRequest::getMovieDetail(const QString& videoId, const QString& deviceId, OnReply success,
                                 OnError failure)
{
    videoDetail(Read, "video/split2/", videoId, deviceId).reply(success, failure);
}

void HTTPRequest::videoRequestUrl(const QString& address, OnReply success, OnError failure)
{
    ZVHTTPEngine::sharedEngine().httpRequestGetUrl(Effect::Read, address, {}, success, failure);
}
