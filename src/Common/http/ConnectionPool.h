#pragma once

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>

#include <list>

/// Qt opens at most six connections to a host and queues the rest behind them, so a few stalled requests
/// would hold up the whole application. The pool hands out a manager that still has one free.
class ConnectionPool {
public:
    /// The reply belongs to the pool until the caller deletes it.
    QNetworkReply* start(const QNetworkRequest& request, const QByteArray& method, const QByteArray& body);

private:
    QNetworkAccessManager& freeManager();

    QNetworkCookieJar cookies;
    std::list<QNetworkAccessManager> managers;
};
