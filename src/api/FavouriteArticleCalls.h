#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQHealthHomeModel.h"

// The user's favourite articles.

namespace HTTPRequest {

void getCollectionListWithPage(int pageNo, int pageSize, OnRecords<UQHealthHomeModel> success,
                               OnError failure);
// These three count a refusal as no.

/// Success hears whether the server agreed.
void addCollectionHosInfoWithId(const QString& articleId, OnFlag success, OnError failure);
/// Success hears whether the server agreed.
void delCollectionHosInfoWithId(const QString& articleId, OnFlag success, OnError failure);
void findInfoIsCollectionWithId(const QString& articleId, OnFlag success, OnError failure);

} // namespace HTTPRequest
