#include "platform/net/Wire.h"

#include "platform/core/Runtime.h"
#include "platform/net/CurlStack.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <array>

namespace {

bool named(const QByteArray& name, const QByteArray& wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

/// The path and query exactly as the address holds them: the library would tidy them otherwise.
QByteArray targetOf(const QUrl& url)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    // A host with a query and no path, as in "http://host?a=1", is asked for its root.
    if (!target.startsWith('/'))
        target.prepend('/');
    return target;
}

/// Whether the environment names a proxy that plain http may go through; https goes through its tunnel.
bool mayGoThroughProxy(const QUrl& url)
{
    return url.scheme() == "http"
           && std::ranges::any_of(std::array{"http_proxy", "all_proxy", "ALL_PROXY"},
                                  [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Trusts the configured authority beside the system's. The library sets up the connection's store after
/// this, adding to the one that it finds.
CURLcode addAuthorities(CURL*, void* context, void* store)
{
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(context), static_cast<X509_STORE*>(store));
    return CURLE_OK;
}

std::optional<WireFailure> failureOf(CURLcode result, bool isWritten)
{
    switch (result) {
    case CURLE_OK:
        return std::nullopt;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return WireFailure::Untrusted;
    case CURLE_FILESIZE_EXCEEDED:
        return WireFailure::TooLarge;
    default:
        // Before the request was written, nothing that went wrong can have let it reach a server.
        return isWritten ? WireFailure::ConnectionLost : WireFailure::CannotConnect;
    }
}

/// Whether the lengths that the head declares, if any, are one plain count. The library would take the last
/// of several, or the digits before any junk, and so perhaps a part of the body, or the start of something
/// else, for the whole.
bool hasPlainLength(const WireHead& head)
{
    QByteArray length;
    for (const auto& [name, value] : head.headers) {
        if (!named(name, "Content-Length"))
            continue;
        for (const QByteArray& each : value.split(',')) {
            const QByteArray digits = each.trimmed();
            const bool isCount =
                !digits.isEmpty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
            if (!isCount || (!length.isEmpty() && digits != length))
                return false;
            length = digits;
        }
    }
    return true;
}

} // namespace

struct WireTransfer::Calls {
    static size_t header(char* data, size_t size, size_t count, void* self)
    {
        return static_cast<WireTransfer*>(self)->tookHeader(data, size * count);
    }

    static size_t body(char* data, size_t size, size_t count, void* self)
    {
        return static_cast<WireTransfer*>(self)->tookBody(data, size * count);
    }

    static int progress(void* self, curl_off_t, curl_off_t downNow, curl_off_t, curl_off_t upNow)
    {
        static_cast<WireTransfer*>(self)->moved(downNow + upNow);
        return 0;
    }

    /// The request is about to be written on a connection.
    static int request(void* self, char*, char*, int, int)
    {
        static_cast<WireTransfer*>(self)->isWritten = true;
        return CURL_PREREQFUNC_OK;
    }
};

QByteArray WireHead::header(const QByteArray& name) const
{
    for (const auto& [each, value] : headers)
        if (named(each, name))
            return value;
    return {};
}

WireTransfer::WireTransfer(WireRequest request)
    : request(std::move(request)),
      host(this->request.url.scheme() + "://" + this->request.url.host() + ':'
           + QString::number(this->request.url.port(this->request.url.scheme() == "https" ? 443 : 80)))
{
    handle = curl_easy_init();
    configure();
}

WireTransfer::~WireTransfer()
{
    if (stack)
        stack->remove(*this);
    curl_easy_cleanup(static_cast<CURL*>(handle));
    curl_slist_free_all(static_cast<curl_slist*>(headerList));
    X509_STORE_free(static_cast<X509_STORE*>(authorities));
}

void WireTransfer::configure()
{
    CURL* const easy = static_cast<CURL*>(handle);
    const auto set = [easy](CURLoption option, auto value) { curl_easy_setopt(easy, option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, request.url.toEncoded(QUrl::RemoveFragment).constData());
    // A proxy is asked for the whole address, which the library then builds itself.
    if (!mayGoThroughProxy(request.url))
        set(CURLOPT_REQUEST_TARGET, targetOf(request.url).constData());
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    // A read shares a connection with others where the server offers HTTP/2. A change has one of its own,
    // where HTTP/2 gains nothing, and the library's HTTP/2 may tell a reply that a server sent before it read
    // the whole body as a broken stream.
    set(CURLOPT_HTTP_VERSION, long(request.mayReuse ? CURL_HTTP_VERSION_2TLS : CURL_HTTP_VERSION_1_1));
    // The library asks for every coding that it can undo, and undoes it.
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
    set(CURLOPT_TCP_NODELAY, 1L);
    set(CURLOPT_SHARE, shared<CurlStack>().share(request.keepsCookies));
    if (request.keepsCookies)
        set(CURLOPT_COOKIEFILE, "");
    if (!request.mayReuse) {
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
    }
    // A body that is not fetched may be as large as it likes.
    if (request.largestBody > 0 && !request.headersOnly)
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.largestBody));
    if (X509Store* store = shared<CurlStack>().configuredAuthorities()) {
        X509_STORE_up_ref(store);
        authorities = store;
        // The store holds the system's authorities already, so the library reads none for each connection;
        // nor does it keep a store of its own for later connections in place of this one.
        set(CURLOPT_CAINFO, nullptr);
        set(CURLOPT_CAPATH, nullptr);
        set(CURLOPT_CA_CACHE_TIMEOUT, 0L);
        set(CURLOPT_SSL_CTX_FUNCTION, &addAuthorities);
        set(CURLOPT_SSL_CTX_DATA, store);
    }

    if (request.method == "HEAD")
        set(CURLOPT_NOBODY, 1L);
    else if (request.method == "GET"
             || (request.body.isEmpty() && request.method != "POST" && request.method != "PUT"))
        set(CURLOPT_HTTPGET, 1L);
    else {
        set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.constData());
    }
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST")
        set(CURLOPT_CUSTOMREQUEST, request.method.constData());

    curl_slist* lines = nullptr;
    bool hasType = false;
    for (const auto& [name, value] : request.headers) {
        // "Name;" is how the library is told to send a header with an empty value.
        lines = curl_slist_append(lines, (name + (value.isEmpty() ? ";" : ": " + value)).constData());
        hasType |= named(name, "Content-Type");
    }
    if (!hasType && request.body.isEmpty())
        lines = curl_slist_append(lines, "Content-Type:");
    // A body goes out with its head, without waiting for the server to ask for it.
    lines = curl_slist_append(lines, "Expect:");
    headerList = lines;
    set(CURLOPT_HTTPHEADER, lines);

    set(CURLOPT_HEADERFUNCTION, &Calls::header);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &Calls::body);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Calls::progress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_PREREQFUNCTION, &Calls::request);
    set(CURLOPT_PREREQDATA, this);
}

void WireTransfer::start(std::function<void()> progressedNow, OnEnd endedNow)
{
    progressed = std::move(progressedNow);
    onEnd = std::move(endedNow);
    shared<CurlStack>().add(*this);
}

void WireTransfer::detach()
{
    progressed = nullptr;
    onEnd = nullptr;
    if (stack)
        stack->remove(*this);
}

void WireTransfer::ended(int result)
{
    if (headComplete && request.headersOnly && refused == std::nullopt)
        return report(std::nullopt);
    if (refused)
        return report(refused);
    const std::optional<WireFailure> failure = failureOf(CURLcode(result), isWritten);
    if (failure)
        body.clear();
    report(failure);
}

void WireTransfer::report(std::optional<WireFailure> failure)
{
    progressed = nullptr;
    if (const OnEnd done = std::exchange(onEnd, nullptr))
        done(failure);
}

size_t WireTransfer::tookHeader(const char* data, size_t size)
{
    const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (line.startsWith("HTTP/")) {
        // An interim reply, or one of the library's own attempts, is followed by the real one.
        replyHead = {};
        headComplete = false;
        return size;
    }
    if (progressed)
        progressed();
    if (!line.isEmpty()) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            replyHead.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        return size;
    }
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(handle), CURLINFO_RESPONSE_CODE, &status);
    if (status < 200)
        return size;
    replyHead.status = int(status);
    if (!hasPlainLength(replyHead)) {
        refused = WireFailure::ConnectionLost;
        return 0;
    }
    headComplete = true;
    // Ending the transfer here is what a request for the head alone asks for.
    return request.headersOnly ? 0 : size;
}

size_t WireTransfer::tookBody(const char* data, size_t size)
{
    if (request.largestBody > 0 && body.size() + qint64(size) > request.largestBody) {
        refused = WireFailure::TooLarge;
        return 0;
    }
    body.append(data, qsizetype(size));
    return size;
}

void WireTransfer::moved(qint64 bytes)
{
    if (bytes != std::exchange(bytesMoved, bytes) && progressed)
        progressed();
}
