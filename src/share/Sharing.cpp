#include "share/Sharing.h"

#include "Common/Notifications.h"
#include "platform/clients/SocialClient.h"
#include "share/QZoneShare.h"
#include "ui/overlays/Messages.h"

using SocialClient::Answer;
using SocialClient::Service;
using SocialClient::Target;

namespace {

void sendToWeChat(const SocialClient::Share& message)
{
    if (SocialClient::isInstalled(Service::WeChat))
        SocialClient::share(message);
    else
        toast("您还未安装微信客户端，无法分享到微信");
}

void sendToWeChat(Target target, const Sharing::WebPage& page)
{
    sendToWeChat({.target = target,
                  .title = page.title,
                  .description = page.description,
                  .url = page.web_url,
                  .image = page.image_name.toImage()});
}

void noteWeiboAccount(const Answer& answer)
{
    auto& account = shared<Sharing::WeiboAccount>();
    if (answer.kind == Answer::Kind::Authorization)
        account = {.wbRefreshToken = answer.refreshToken};
    if (!answer.accessToken.isEmpty())
        account.wbtoken = answer.accessToken;
    if (!answer.userId.isEmpty())
        account.wbCurrentUserID = answer.userId;
}

void clientAnswered(const Answer& answer)
{
    if (answer.service == Service::Weibo)
        noteWeiboAccount(answer);
    // WeChat's authorisations belong to the login exchange.
    if (answer.service != Service::WeChat || answer.kind == Answer::Kind::Share)
        Notifications::ShareResult.post(answer.succeeded());
}

} // namespace

void Sharing::sendWXAll(const WebPage& page)
{
    sendToWeChat(Target::WeChatTimeline, page);
}

void Sharing::sendWXOne(const WebPage& page)
{
    sendToWeChat(Target::WeChatChat, page);
}

void Sharing::shareImage(const QImage& image, int type)
{
    // The targets are declared in the sheet's order.
    switch (const auto target = Target(type)) {
    case Target::WeChatTimeline:
    case Target::WeChatChat:
        return sendToWeChat({.target = target, .image = image});
    case Target::Weibo:
        return SocialClient::share({.target = target, .image = image});
    case Target::QQ:
        return QZoneShare::shareImageToQZoneWithData(image, "Quorin健康", "123");
    }
}

const Sharing::WeiboAccount& Sharing::weiboAccount()
{
    return shared<WeiboAccount>();
}

void Sharing::listenToClients()
{
    SocialClient::Answered.observe({appLifetime(), clientAnswered});
}
