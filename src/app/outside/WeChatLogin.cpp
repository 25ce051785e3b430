#include "app/outside/WeChatLogin.h"

#include "Common/http/Address.h"
#include "Common/http/HttpClient.h"
#include "Common/json/Readers.h"
#include "Common/session/WeChatAuthorization.h"
#include "platform/core/UserDefaults.h"

namespace {

/// Goes past the engine, whose error log would carry the secret and the tokens in these addresses.
void ask(Effect effect, const QString& path, const Parameters& query,
         const Callback<const QJsonObject&>& answered)
{
    const auto arrived = [answered](const HttpResponse& response) {
        if (const QJsonValue reply = parseJson(response.body); response.isOk() && reply.isObject())
            answered(reply.toObject());
    };
    HttpClient::send({.url = Address::partner("wechat", path, query), .effect = effect},
                     {appLifetime(), arrived});
}

bool isError(const QJsonObject& reply)
{
    return reply.contains("errcode");
}

} // namespace

WeChatLogin::WeChatLogin()
{
    using namespace SocialClient;
    Answered.observe({this, [this](const Answer& answer) {
                          if (answer.service == Service::WeChat && answer.kind == Answer::Kind::Authorization
                              && WeChatAuthorization::accept(answer) && answer.succeeded())
                              getAccessTokenWithCode(answer.code);
                      }});
}

void WeChatLogin::getAccessTokenWithCode(const QString& code)
{
    const QString appId = configuredKey("wechat_app_id");
    const QString secret = configuredKey("wechat_secret");
    if (appId.isEmpty() || secret.isEmpty())
        return;
    const auto answered = [this](const QJsonObject& reply) {
        if (!isError(reply))
            getUserInfoWithAccessToken(UQstringForKey(reply, "access_token"),
                                       UQstringForKey(reply, "openid"));
    };
    ask(Effect::Change, "sns/oauth2/access_token",
        {{"appid", appId}, {"secret", secret}, {"code", code}, {"grant_type", "authorization_code"}},
        {this, answered});
}

void WeChatLogin::getUserInfoWithAccessToken(const QString& accessToken, const QString& openId)
{
    const auto answered = [this](const QJsonObject& reply) {
        if (isError(reply))
            getAccessTokenWithRefreshToken(UserDefaults::text("WeiXinRefreshToken"));
    };
    ask(Effect::Read, "sns/userinfo", {{"access_token", accessToken}, {"openid", openId}}, {this, answered});
}

void WeChatLogin::getAccessTokenWithRefreshToken(const QString& refreshToken)
{
    ask(Effect::Change, "sns/oauth2/refresh_token",
        {{"appid", configuredKey("wechat_app_id")},
         {"grant_type", "refresh_token"},
         {"refresh_token", refreshToken}},
        {});
}
