#include "api/GoodsCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"

using namespace api;

void HTTPRequest::getGoodsList(const QString& payType, int pageNo, const QString& pageSize,
                               const QString& productType, OnRecords<ProductInfo> success, OnError failure)
{
    post(Read, Base::User, "score/goods_list.html",
         {{"pay_type", payType},
          {"pageno", pageNo},
          {"pagesize", pageSize},
          {"pro_type", productType},
          common::sn})
        .read(objectRecordsFrom<ProductInfo>, success, failure);
}

void HTTPRequest::getGoodsDetail(const QString& goodsId, OnRecord<ZVProductDetailInfo> success,
                                 OnError failure)
{
    post(Read, Base::User, "score/goods_detail.html").query({{"id", goodsId}}).record(success, failure);
}

void HTTPRequest::getGoodsTime(const QString& goodsId, OnReply success, OnError failure)
{
    post(Read, Base::User, "score/getUsersssdfssassdas.html")
        .query({{"id", goodsId}, common::mac, common::sn})
        .reply(success, failure);
}

void HTTPRequest::scoreExchange(const QString& goodsId, Action success, OnError failure)
{
    // The points are those of whoever asked, even if the login changes during the MAC look-up.
    const QString serial = currentValue(Current::Serial);
    post(Change, Base::User, "score/score_exchange_nouse.html",
         {{"user_id", currentValue(Current::UserId)},
          {"token", currentValue(Current::Token)},
          {"goods_id", goodsId},
          {"ap_sn", serial},
          {"fap_sn", serial},
          common::platformOs,
          common::mac})
        .done(success, failure);
}

void HTTPRequest::userGetScore(Callback<int> success, OnError failure)
{
    post(Read, Base::User, "user/user_get_score.html", {common::user}).read(intOf, success, failure);
}

void HTTPRequest::getUserScoreDetailList(const QString& scoreType, int pageNo, const QString& pageSize,
                                         OnRecords<ZVScoreInfo> success, OnError failure)
{
    post(Read, Base::User, "user/user_score_detail_list.html",
         {common::user, {"score_type", scoreType}, {"pageno", pageNo}, {"pagesize", pageSize}})
        .records(success, failure);
}
