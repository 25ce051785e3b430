#pragma once

#include <QUrl>

/// The web shop's client: scripts for the shop's pages, and the messages they send as links.
/// It is unavailable, with empty scripts and no messages, unless the device is simulated.
///
/// A simulated shop's page defines `window.shop = {ready(), share(), login(user)}` and opens the links
/// `webshop://web_ready`, `webshop://check_login` and `webshop://share_data?title=...&link=...`.
namespace WebShopClient {

struct User {
    QString id;
    QString name;
    QString nickname;
    QString telephone;
    QString avatar;
    QString gender;
};

struct ShareInfo {
    QString title;
    QString link;
};

bool isAvailable();

QString pageLoadedScript();
QString shareClickScript();
QString loginScript(const User& user);

/// Empty for a link that is no message.
QString messageName(const QUrl& link);
ShareInfo shareInfo(const QUrl& link);

} // namespace WebShopClient
