#include "platform/clients/WebShopClient.h"

#include "platform/core/Runtime.h"

#include <QUrlQuery>

namespace {

QString call(const QString& function, const QString& argument = {})
{
    return WebShopClient::isAvailable() ? QString("window.shop?.%1?.(%2);").arg(function, argument)
                                        : QString();
}

} // namespace

bool WebShopClient::isAvailable()
{
    return configuration().isSimulated();
}

QString WebShopClient::pageLoadedScript()
{
    return call("ready");
}

QString WebShopClient::shareClickScript()
{
    return call("share");
}

QString WebShopClient::loginScript(const User& user)
{
    const QJsonObject record{{"id", user.id},
                             {"name", user.name},
                             {"nickname", user.nickname},
                             {"telephone", user.telephone},
                             {"avatar", user.avatar},
                             {"gender", user.gender}};
    return call("login", QJsonDocument(record).toJson(QJsonDocument::Compact));
}

QString WebShopClient::messageName(const QUrl& link)
{
    return isAvailable() && link.scheme() == "webshop" ? link.host() : QString();
}

WebShopClient::ShareInfo WebShopClient::shareInfo(const QUrl& link)
{
    const QUrlQuery query(link);
    return {query.queryItemValue("title", QUrl::FullyDecoded),
            query.queryItemValue("link", QUrl::FullyDecoded)};
}
