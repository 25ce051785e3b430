#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <unordered_map>

#include <curl/curl.h>

#include <memory>

class QSocketNotifier;
class WireTransfer;
using X509Store = struct x509_store_st;

/// libcurl's multi interface, driven by the Qt event loop: a socket notifier for each socket that the library
/// watches, and one timer for its own time-outs. It keeps the connections, TLS sessions and names that the
/// run's requests share, and the cookies of those that keep cookies. Use it as `shared<CurlStack>()`.
///
/// A host has at most six requests on the wire at once, and so at most six connections; the others wait here
/// for their turn. A request counts as pending work only on the wire: one that waits behind requests that a
/// server holds back is held back with them.
class CurlStack {
public:
    /// Requests, and connections, to one host at the same time.
    static constexpr int MostPerHost = 6;

    CurlStack();
    ~CurlStack();
    CurlStack(const CurlStack&) = delete;
    CurlStack& operator=(const CurlStack&) = delete;

    /// Puts the transfer on the wire, or in the line for its host.
    void add(WireTransfer& transfer);
    /// Takes the transfer off the wire or out of the line; it hears of nothing more.
    void remove(WireTransfer& transfer);

    CURLSH* share(bool withCookies) const { return withCookies ? cookieShare : plainShare; }
    /// The system's authorities together with `tls/ca_file`, read once for each file that is configured;
    /// null where none is.
    X509Store* configuredAuthorities();

private:
    struct Watch {
        std::unique_ptr<QSocketNotifier> reading;
        std::unique_ptr<QSocketNotifier> writing;
    };

    static int onSocket(CURL*, curl_socket_t socket, int what, void* self, void*);
    static int onTimer(CURLM*, long milliseconds, void* self);
    void watch(curl_socket_t socket, int what);
    void act(curl_socket_t socket, int events);
    void collectFinished();
    void putOnWire(WireTransfer& transfer);

    CURLM* const multi;
    CURLSH* const cookieShare;
    CURLSH* const plainShare;
    QObject lifetime;
    QTimer timer;
    std::unordered_map<curl_socket_t, Watch> watches;
    QSet<WireTransfer*> transfers;
    /// For each host, how many of its requests are on the wire, and those that wait, in order.
    QHash<QString, int> onWire;
    QHash<QString, QList<WireTransfer*>> waiting;
    QString authorityFile;
    X509Store* authorities = nullptr;
};
