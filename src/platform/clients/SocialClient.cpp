#include "platform/clients/SocialClient.h"

#include "platform/device/Identity.h"
#include "platform/device/Simulator.h"

using namespace SocialClient;
using enum Answer::Outcome;

namespace {

struct Shares : QList<Share> {};

Service serviceOf(Target target)
{
    return target == Target::Weibo ? Service::Weibo : target == Target::QQ ? Service::QQ : Service::WeChat;
}

QString nameOf(Service service)
{
    return service == Service::Weibo ? "微博" : service == Service::QQ ? "QQ" : "微信";
}

Action answering(const Answer& answer)
{
    return {appLifetime(), [answer] { Answered.post(answer); }};
}

Answer granted(Service service)
{
    const auto madeUp = [] { return "simulated-" + Device::newUuid(); };
    if (service == Service::WeChat)
        return {service, Answer::Kind::Authorization, Done, madeUp()};
    return {service, Answer::Kind::Authorization, Done, {}, madeUp(), madeUp(), "simulated-user"};
}

} // namespace

bool SocialClient::isInstalled(Service)
{
    return configuration().isSimulated();
}

bool SocialClient::openApplication(Service service)
{
    if (isInstalled(service))
        Simulator::notice("打开" + nameOf(service), "不会真的打开");
    return isInstalled(service);
}

void SocialClient::share(const Share& message)
{
    const Service service = serviceOf(message.target);
    const auto ending = [=](auto outcome) { return answering({service, Answer::Kind::Share, outcome}); };
    if (!isInstalled(service))
        return Clock::after(0ms, ending(Unavailable));

    shared<Shares>() << message;
    const QString place = message.target == Target::WeChatTimeline ? "微信朋友圈" : nameOf(service);
    Simulator::ask(
        "分享到" + place, (message.url.isEmpty() ? "一张图片" : message.title) + "\n不会真的发送",
        {{"模拟发送", ending(Done)}, {"模拟出错", ending(Failed)}, {"模拟取消", ending(Cancelled)}});
}

void SocialClient::authorize(Service service, const QString& scope, const QString& state)
{
    const auto ending = [=](auto outcome) {
        Answer answer =
            outcome == Done ? granted(service) : Answer{service, Answer::Kind::Authorization, outcome};
        answer.state = state;
        return answering(answer);
    };
    if (!isInstalled(service))
        return Clock::after(0ms, ending(Unavailable));
    Simulator::ask(
        nameOf(service) + "授权", "请求的权限：" + scope,
        {{"模拟同意", ending(Done)}, {"模拟拒绝", ending(Failed)}, {"模拟取消", ending(Cancelled)}});
}

QList<Share> SocialClient::simulatedShares()
{
    return shared<Shares>();
}
