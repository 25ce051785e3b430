#pragma once

#include "api/frame/Callbacks.h"

/// Points and the goods that points or money buy. Every reply is handed on untested.
namespace HTTPRequest {

/// `payType` is "score" or "money".
void getGoodsList(const QString& payType, int pageNo, const QString& pageSize, const QString& productType,
                  OnReply success, OnError failure);
void getGoodsDetail(const QString& goodsId, OnReply success, OnError failure);
void getGoodsTime(const QString& goodsId, OnReply success, OnError failure);
/// Exchanges points for goods.
void scoreExchange(const QString& goodsId, OnReply success, OnError failure);
void userGetScore(OnReply success, OnError failure);
void getUserScoreDetailList(const QString& scoreType, int pageNo, const QString& pageSize, OnReply success,
                            OnError failure);

} // namespace HTTPRequest
