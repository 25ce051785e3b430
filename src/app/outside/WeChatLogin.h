#pragma once

#include <QObject>

/// Exchanges the code of a granted WeChat authorisation for the user's WeChat identity, on partners/wechat
/// with keys/wechat_app_id and keys/wechat_secret. Any failure ends the exchange silently.
class WeChatLogin : public QObject {
public:
    WeChatLogin();

private:
    void getAccessTokenWithCode(const QString& code);
    void getUserInfoWithAccessToken(const QString& accessToken, const QString& openId);
    void getAccessTokenWithRefreshToken(const QString& refreshToken);
};
