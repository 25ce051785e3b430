#pragma once

#include "api/frame/Callbacks.h"
#include "models/CardProductRecords.h"
#include "models/MallRecords.h"
#include "models/ZVScoreInfo.h"

/// Points and the goods that points or money buy. Success receives the whole reply, once it is granted,
/// unless noted.
namespace HTTPRequest {

/// The cards on sale, one for each object of the list; `payType` is "score" or "money".
void getGoodsList(const QString& payType, int pageNo, const QString& pageSize, const QString& productType,
                  OnRecords<ProductInfo> success, OnError failure);
/// A card with the blocks that describe it.
void getGoodsDetail(const QString& goodsId, OnRecord<ZVProductDetailInfo> success, OnError failure);
void getGoodsTime(const QString& goodsId, OnReply success, OnError failure);
/// Exchanges points for goods.
void scoreExchange(const QString& goodsId, Action success, OnError failure);
/// The user's points.
void userGetScore(Callback<int> success, OnError failure);
/// `scoreType` "A" for rewards, "B" for exchanges, empty for both.
void getUserScoreDetailList(const QString& scoreType, int pageNo, const QString& pageSize,
                            OnRecords<ZVScoreInfo> success, OnError failure);

} // namespace HTTPRequest
