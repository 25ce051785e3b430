#pragma once

#include "platform/pictures/Picture.h"

/// Hands links and pictures to the social clients. The outcome comes as Notifications::ShareResult.
namespace Sharing {

struct WebPage {
    QString web_url;
    QString title;
    QString description;
    /// The thumbnail: a picture's name, or a bitmap.
    Picture image_name;
};

/// To the WeChat timeline.
void sendWXAll(const WebPage& page);
/// To a WeChat chat.
void sendWXOne(const WebPage& page);
/// `type` is the place on the share sheet: 0 timeline, 1 chat, 2 Weibo, 3 QQ. Any other shares nothing.
void shareImage(const QImage& image, int type);

/// What Weibo last said about the user, for this run.
struct WeiboAccount {
    QString wbtoken;
    QString wbCurrentUserID;
    QString wbRefreshToken;
};

const WeiboAccount& weiboAccount();

/// From now on the clients' answers are posted as ShareResult.
void listenToClients();

} // namespace Sharing
