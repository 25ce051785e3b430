#pragma once

#include "api/frame/Callbacks.h"
#include "models/ZVHomeHotModel.h"

/// The media catalog's home and its lists of products. Success receives `result` unless noted.
namespace HTTPRequest {

/// The catalog's home, of which a copy is kept under its address.
void hotWithSuccess(OnRecord<ZVHomeHotModel> success, OnError failure);
/// Keeps a copy of the new releases; sends nothing.
void updateDataToLocalData(const QJsonValue& value);

/// Hands on the whole reply, once it is granted.
void rankingWithType(const QString& type, int page, int pageSize, OnReply success, OnError failure);
void getProductWithTag(const QString& tag, OnReply success, OnError failure);
/// `tagIds` are joined by ",".
void getFilterProductWithPage(int page, int rows, const QString& tagIds, const QString& type,
                              const QString& order, const QString& set, OnReply success, OnError failure);
/// Book series.
void getBooksPiledWithPage(int page, int rows, const QString& tagIds, const QString& order, OnReply success,
                           OnError failure);
void getProductBySpecialTopicWithTopic_id(const QString& topicId, OnReply success, OnError failure);

// These hand on the whole reply, once it is granted.

/// The applications that everyone should have.
void installedMandatoryWithType(const QString& type, OnReply success, OnError failure);
/// The products on the hospital's media box. Fails away from a partner hospital's Wi-Fi.
void getAPLocalProductsSuccess(OnReply success, OnError failure);
void getAPLocalProductsSuccess(OnReply success, OnError failure, bool isOnHospitalWifi);

} // namespace HTTPRequest
