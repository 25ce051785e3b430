#pragma once

#include "api/frame/Callbacks.h"

/// The details, files and recommendations of media products.
namespace HTTPRequest {

// These hand on the whole reply, once it is granted.

void getProductDetailWithType(const QString& type, const QString& productId, OnReply success,
                              OnError failure);
void getRecommendByProduct_id(const QString& productId, const QString& productType, OnReply success,
                              OnError failure);
void getProductFiles(const QString& productId, const QString& type, const QString& startNo,
                     const QString& endNo, OnReply success, OnError failure);

// These hand on `result`.

/// The files of a range of episodes, as one partner offers them.
void getProductFiles2(const QString& productId, const QString& partnerId, const QString& startNo,
                      const QString& endNo, OnReply success, OnError failure);
void getNovelDetailWithBook_id(const QString& bookId, OnReply success, OnError failure);
/// The detail of a book series.
void getBooksPiledDetailWithBooksPiled_id(const QString& seriesId, const QString& userId,
                                          const QString& deviceId, OnReply success, OnError failure);

/// Hands on the whole reply, once it is granted.
void getMusicDetailWithMusic_id(const QString& musicId, const QString& deviceId, OnReply success,
                                OnError failure);

} // namespace HTTPRequest
