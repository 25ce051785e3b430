#include "Common/session/WeChatAuthorization.h"

#include <QRandomGenerator>

namespace {

struct AwaitedAnswer {
    QString state;
};

QString randomState()
{
    std::array<quint32, 4> words;
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

} // namespace

QString WeChatAuthorization::request()
{
    const QString state = shared<AwaitedAnswer>().state = randomState();
    SocialClient::authorize(SocialClient::Service::WeChat, "snsapi_userinfo,snsapi_base", state);
    return state;
}

bool WeChatAuthorization::accept(const SocialClient::Answer& answer)
{
    QString& awaited = shared<AwaitedAnswer>().state;
    if (awaited.isEmpty() || answer.state != awaited)
        return false;
    awaited.clear();
    return true;
}
