#pragma once

#include "api/frame/Callbacks.h"

/// The video channel and a video's detail. Success receives the whole reply, once it is granted, unless
/// noted.
namespace HTTPRequest {

void getHotCategory(OnReply success, OnError failure);
void getHotMovieBanner(OnReply success, OnError failure);
/// `upCode` is the tag id of a first-level category.
void getVideoArea(const QString& upCode, OnReply success, OnError failure);
void getProductTag(const QString& upCode, const QString& productType, OnReply success, OnError failure);
void hotTag(const QString& productType, OnReply success, OnError failure);

/// Products kept on the hospital's media box; hands on `result`.
void getLocalProduct(const QString& productType, int pageIndex, int pageSize, OnReply success,
                     OnError failure);
/// Products from outside the hospital; hands on `result`.
void getOutProduct(const QString& productType, int pageIndex, int pageSize, OnReply success, OnError failure);

void getVideoDetailWithVideo_id(const QString& videoId, const QString& deviceId, OnReply success,
                                OnError failure);
void getVideoDetailSplitWithVideo_id(const QString& videoId, const QString& deviceId, OnReply success,
                                     OnError failure);
void getMovieDetail(const QString& videoId, const QString& deviceId, OnReply success, OnError failure);
/// Fetches a partner site's play list, which is no reply envelope, and hands it on untested.
void videoRequestUrl(const QString& address, OnReply success, OnError failure);

} // namespace HTTPRequest
