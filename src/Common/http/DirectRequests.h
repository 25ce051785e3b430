#pragma once

#include "Common/http/Parameters.h"
#include "Common/http/RequestError.h"

/// Ready-made addresses sent through the engine. The empty address sends nothing and calls nothing. The
/// server gave them (clicks, shows, reports), and what they record is its own, so each is sent as a change:
/// once, on a connection of its own.
namespace PublicConfig {

void requestByUrl(const QString& url, OnReply success = {}, OnError failure = {});
void requestNoEncodeByUrl(const QString& url, OnReply success = {}, OnError failure = {});
void requestByPostUrl(const QString& url, const Parameters& postDic, OnReply success, OnError failure);

/// Requests each address and ignores the answers. Elements that are not texts are skipped.
void requestArray(const QJsonArray& urls);
void requestArray(const QStringList& urls);
void requestNoEncodeArray(const QJsonArray& urls);
void requestNoEncodeArray(const QStringList& urls);

/// "user_id=…&token=…&device_id=…" for a hand-made query.
QString getUserAndTokenStr();

} // namespace PublicConfig
