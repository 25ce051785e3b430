#pragma once

#include "api/frame/Callbacks.h"

/// Suggestions, history and hot words of the search boxes. A two-digit `productType` names the search area.
namespace HTTPRequest {

/// Suggested words for what has been typed so far.
void getProductNameListBySearchKey(const QString& typed, const QString& productType, OnList success,
                                   OnError failure);
/// Entries with `product_name` and `id`.
void hot_searchByproductType(const QString& productType, OnList success, OnError failure);

/// The words searched for before.
void getSearchListByType(const QString& productType, OnList success, OnError failure);
void searchKeyAdd(const QString& word, const QString& productType, OnList success, OnError failure);
/// Takes one word, or several joined by "|".
void deleteSearchKey(const QString& words, const QString& productType, OnReply success, OnError failure);

} // namespace HTTPRequest
