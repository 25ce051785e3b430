#pragma once

#include "api/frame/Callbacks.h"
#include "models/ZVFavoriteModels.h"

/// The user's favourite and followed media, page views and play counts. Success receives `result` unless
/// noted.
namespace HTTPRequest {

/// One page of the favourites of a kind; `type` "01" is the videos.
void getUserCollectionWithUser_id(const QString& userId, const QString& deviceId, const QString& token,
                                  const QString& type, int page, int rows,
                                  OnRecord<ZVFavoritePage<ZVFavoriteMovieModel>> success, OnError failure);
void addFavoriteWith(const QString& productId, const QString& type, Action success, OnError failure);
/// Takes one id, or several joined by ",".
void CancelFavoriteWith(const QString& productIds, Action success, OnError failure);
void CancelAllFavoriteWith(const QString& type, Action success, OnError failure);

/// The followed series; hands on the whole reply, once it is granted.
void getUserSingleChase(const QString& type, int page, int rows, OnReply success, OnError failure);
void addSingleChaseWith(const QString& productId, const QString& type, Action success, OnError failure);
void cancellSingleChaseWith(const QString& productId, Action success, OnError failure);
void canAllSingleChaseWith(const QString& productType, Action success, OnError failure);
/// The number of followed series.
void hotSingleChaseWithUUID(const QString& deviceId, OnReply success, OnError failure);

/// Counts a use of a product; `type` "1" is a play.
void downloadCountWihtProductId(const QString& productId, const QString& productType, const QString& type,
                                Action success, OnError failure);
/// Counts a view of a product's page.
void addPVWithProductId(const QString& productId, bool isFromSearch, int productType, Action success,
                        OnError failure);
/// The products offered for download.
void getDownloadProductSuccess(OnReply success, OnError failure);

} // namespace HTTPRequest
