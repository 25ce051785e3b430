#pragma once

#include "api/frame/Callbacks.h"
#include "models/HealthSearchRecords.h"

/// Suggestions, history and hot words of the search boxes. A two-digit `productType` names the search area.
namespace HTTPRequest {

/// Suggested words for what has been typed so far.
void getProductNameListBySearchKey(const QString& typed, const QString& productType,
                                   Callback<const QStringList&> success, OnError failure);
void hot_searchByproductType(const QString& productType, OnRecords<UQSearchKeyModel> success,
                             OnError failure);

/// The words searched for before.
void getSearchListByType(const QString& productType, Callback<const QStringList&> success, OnError failure);
void searchKeyAdd(const QString& word, const QString& productType, Action success, OnError failure);
/// Takes one word, or several joined by "|".
void deleteSearchKey(const QString& words, const QString& productType, Action success, OnError failure);

} // namespace HTTPRequest
