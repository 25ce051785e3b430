#pragma once

#include "platform/clients/SocialClient.h"

/// Shares a link, marked as shared, with a picture. The outcome comes as Notifications::ShareResult.
namespace PublicConfig {

/// `type` is the place on the share sheet plus one: 1 WeChat timeline, 2 WeChat chat, 3 Weibo, 4 QQ.
void shareWork(int type, const QString& url, const QString& title, const QString& description,
               const QString& iconUrl = {});
/// `type` is as web pages count: 1 WeChat chat, 2 WeChat timeline, 3 QQ, 4 Weibo.
void shareActivityWork(int type, const QString& url, const QString& title, const QString& description,
                       const QString& iconUrl = {});
/// `type` is the place on the share sheet.
void shareImage(const QImage& image, int type);

/// Always calls back, with a null picture on failure; at once for the empty address.
void downLoad(const QString& url, Callback<const QImage&> done);
/// The message for Weibo.
SocialClient::Share messageToShare(const QString& title, const QString& content, const QString& url,
                                   const QImage& icon);

} // namespace PublicConfig
