#include "platform/net/CurlStack.h"

#include "platform/core/Runtime.h"
#include "platform/net/Wire.h"

#include <QFile>
#include <QSocketNotifier>

#include <openssl/x509.h>

namespace {

/// A notifier may be the one that is telling us of its socket just now, so it goes once that is over.
void retire(std::unique_ptr<QSocketNotifier>& notifier)
{
    if (!notifier)
        return;
    notifier->setEnabled(false);
    notifier.release()->deleteLater();
}

CURLSH* newShare(bool withCookies)
{
    CURLSH* share = curl_share_init();
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    if (withCookies)
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    return share;
}

/// Where the library finds the system's authorities.
QString systemAuthorities()
{
    CURL* probe = curl_easy_init();
    char* path = nullptr;
    curl_easy_getinfo(probe, CURLINFO_CAINFO, &path);
    const QString found = QString::fromLocal8Bit(path);
    curl_easy_cleanup(probe);
    return found;
}

} // namespace

CurlStack::CurlStack()
    : multi((curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init())),
      cookieShare(newShare(true)),
      plainShare(newShare(false))
{
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &CurlStack::onSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &CurlStack::onTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(MostPerHost));
    curl_multi_setopt(multi, CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
    // The library's own clock, not the application's: its time-outs are its machinery. Ours are on the Clock.
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &lifetime, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlStack::~CurlStack()
{
    waiting.clear();
    for (WireTransfer* transfer : QSet(transfers))
        remove(*transfer);
    for (auto& [socket, each] : watches) {
        retire(each.reading);
        retire(each.writing);
    }
    curl_multi_cleanup(multi);
    curl_share_cleanup(cookieShare);
    curl_share_cleanup(plainShare);
    X509_STORE_free(authorities);
    curl_global_cleanup();
}

void CurlStack::add(WireTransfer& transfer)
{
    transfers.insert(&transfer);
    transfer.stack = this;
    if (onWire.value(transfer.host) < MostPerHost)
        putOnWire(transfer);
    else
        waiting[transfer.host].append(&transfer);
}

void CurlStack::putOnWire(WireTransfer& transfer)
{
    ++onWire[transfer.host];
    transfer.onWire.emplace();
    curl_multi_add_handle(multi, transfer.handle);
}

void CurlStack::remove(WireTransfer& transfer)
{
    if (!transfers.remove(&transfer))
        return;
    transfer.stack = nullptr;
    if (!transfer.onWire) {
        waiting[transfer.host].removeOne(&transfer);
        return;
    }
    curl_multi_remove_handle(multi, transfer.handle);
    transfer.onWire.reset();
    --onWire[transfer.host];
    // The next in line takes its place before anyone could see the host idle.
    if (QList<WireTransfer*>& line = waiting[transfer.host]; !line.isEmpty())
        putOnWire(*line.takeFirst());
}

X509Store* CurlStack::configuredAuthorities()
{
    const QString file = configuration().value("tls/ca_file");
    if (file != authorityFile) {
        authorityFile = file;
        X509_STORE_free(std::exchange(authorities, nullptr));
        if (!file.isEmpty()) {
            authorities = X509_STORE_new();
            X509_STORE_load_file(authorities, QFile::encodeName(systemAuthorities()).constData());
            if (X509_STORE_load_file(authorities, QFile::encodeName(file).constData()) != 1)
                qWarning() << "Cannot read the authorities of" << file;
        }
    }
    return authorities;
}

int CurlStack::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    static_cast<CurlStack*>(self)->watch(socket, what);
    return 0;
}

int CurlStack::onTimer(CURLM*, long milliseconds, void* self)
{
    QTimer& timer = static_cast<CurlStack*>(self)->timer;
    if (milliseconds < 0)
        timer.stop();
    else
        timer.start(int(milliseconds));
    return 0;
}

void CurlStack::watch(curl_socket_t socket, int what)
{
    Watch& watch = watches[socket];
    if (what == CURL_POLL_REMOVE) {
        retire(watch.reading);
        retire(watch.writing);
        watches.erase(socket);
        return;
    }
    const auto notice = [&](std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type,
                            bool wanted, int event) {
        if (!wanted)
            return notifier ? notifier->setEnabled(false) : void();
        if (!notifier) {
            notifier = std::make_unique<QSocketNotifier>(socket, type);
            QObject::connect(notifier.get(), &QSocketNotifier::activated, &lifetime,
                             [this, socket, event] { act(socket, event); });
        }
        notifier->setEnabled(true);
    };
    notice(watch.reading, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT,
           CURL_CSELECT_IN);
    notice(watch.writing, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT,
           CURL_CSELECT_OUT);
}

void CurlStack::act(curl_socket_t socket, int events)
{
    int running = 0;
    curl_multi_socket_action(multi, socket, events, &running);
    collectFinished();
}

void CurlStack::collectFinished()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        WireTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const CURLcode result = message->data.result;
        if (transfer && transfers.contains(transfer)) {
            remove(*transfer);
            transfer->ended(result);
        }
    }
}
