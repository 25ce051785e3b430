#include "Common/http/ConnectionPool.h"

#include <QNetworkReply>

#include <algorithm>

namespace {

constexpr int ConnectionsPerManager = 6;
/// Beyond this, requests do queue.
constexpr size_t MostManagers = 8;

auto runningReplies(const QNetworkAccessManager& manager)
{
    return std::ranges::count_if(manager.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly),
                                 &QNetworkReply::isRunning);
}

} // namespace

QNetworkReply* ConnectionPool::start(const QNetworkRequest& request, const QByteArray& method,
                                     const QByteArray& body)
{
    QNetworkAccessManager& manager = freeManager();
    if (method == "GET")
        return manager.get(request);
    if (method == "HEAD")
        return manager.head(request);
    if (method == "POST")
        return manager.post(request, body);
    if (method == "PUT")
        return manager.put(request, body);
    if (method == "DELETE")
        return manager.deleteResource(request);
    return manager.sendCustomRequest(request, method, body);
}

QNetworkAccessManager& ConnectionPool::freeManager()
{
    for (QNetworkAccessManager& manager : managers)
        if (runningReplies(manager) < ConnectionsPerManager)
            return manager;
    if (managers.size() == MostManagers)
        return *std::ranges::min_element(managers, {}, runningReplies);

    QNetworkAccessManager& manager = managers.emplace_back();
    manager.setCookieJar(&cookies);
    // The manager has adopted the jar, which all of them share.
    cookies.setParent(nullptr);
    return manager;
}
