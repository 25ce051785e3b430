#include "platform/web/WebPage.h"

#include "platform/controls/Alert.h"
#include "platform/device/Identity.h"
#include "platform/web/WebProfile.h"

#include <QFile>

namespace {

constexpr Duration TapCountsFor = 1s;
/// The bounds of any exchange: how long the server may stay silent, and how long its document may take
/// to begin, redirects included.
constexpr Duration LongestSilence = 20s;
constexpr Duration LongestWait = 60s;
/// Long enough for a page to ask its server first.
constexpr Duration TapActsFor = 5s;
constexpr auto AgentScript = "agent";
constexpr auto BridgeScript = "bridge";

QString source(const QString& name)
{
    QFile file(":/platform/web/" + name + ".js");
    if (!file.open(QFile::ReadOnly))
        qCritical() << "Missing script" << name;
    return file.readAll();
}

} // namespace

WebPage::WebPage(WebView& view, WebContext& context) : view(view), key(Device::newUuid())
{
    engine = context.newSurface(events(), &view);
    engine->addEarlyScript(AgentScript, QString("(%1)('%2');").arg(source(AgentScript), key),
                           WebSurface::World::Isolated);
}

WebPage::~WebPage() = default;

WebSurface::Events WebPage::events()
{
    return {
        .navigation = [this](const QUrl& url, bool isTyped,
                             bool isMainFrame) { return acceptNavigation(url, isTyped, isMainFrame); },
        .documentRequest = [this](const QUrl& url, const QUrl& initiator,
                                  bool isMainFrame) { return allowsDocument(url, initiator, isMainFrame); },
        .loadEnded = [this](const QUrl& url, bool succeeded,
                            const QString& error) { loadEnded(url, succeeded, error); },
        .processEnded =
            [this] {
                tickets.clear();
                endLoad(false);
            },
        .newWindow =
            [this](const QUrl& url, const QUrl& initiator) {
                if (!isWebAddress(url))
                    return;
                request(hasBridge, [this, url, initiator] {
                    openedFor.insert(url, initiator.isEmpty() ? QUrl("null") : initiator);
                    engine->load(url);
                });
            },
        .consoleMessage = [this](const QString& message) { consoleMessage(message); },
        .alert = [this](const QString& message) { alert(message); },
        .titleChanged = [this] { onTitleChange(); },
        .contentsResized = [this] { onContentsResize(); },
    };
}

void WebPage::open(const QUrl& url)
{
    lastTap.reset();
    // A jump within the page is no load.
    if (url.hasFragment() && !isOpening() && url.matches(engine->url(), QUrl::RemoveFragment))
        return engine->load(url);
    request(true, [this, url] { engine->load(url); });
}

void WebPage::openHtml(const QString& html, const QUrl& baseUrl)
{
    lastTap.reset();
    request(false, [=, this] {
        expectsHtml = true;
        engine->loadHtml(html, isWebAddress(baseUrl) ? baseUrl : QUrl());
    });
}

void WebPage::request(bool withBridge, const std::function<void()>& start)
{
    if (std::exchange(hasBridge, withBridge) != withBridge) {
        if (withBridge)
            engine->addEarlyScript(BridgeScript, source(BridgeScript), WebSurface::World::Page);
        else
            engine->removeEarlyScript(BridgeScript);
    }
    state = State::Requested;
    updateWork();
    watchArrival();
    // The engine must not be sent elsewhere from inside one of its own callbacks.
    QMetaObject::invokeMethod(&life, start, Qt::QueuedConnection);
}

bool WebPage::takeTap()
{
    const std::optional<Duration> tap = std::exchange(untakenTap, std::nullopt);
    return tap && Clock::uptime() - *tap < TapActsFor;
}

bool WebPage::acceptNavigation(const QUrl& url, bool isTyped, bool isMainFrame)
{
    const bool wasRequested = state == State::Requested;
    // A new window is loaded here as the application loads a page, but it is the document that asked for the
    // window that started it.
    std::optional<QUrl> starter = isTyped ? std::optional(QUrl()) : std::nullopt;
    if (isMainFrame && isTyped && openedFor.contains(url))
        starter = openedFor.take(url);
    const bool isOwnHtml = isMainFrame && url.scheme() == "data" && std::exchange(expectsHtml, false);
    const bool allowed = isOwnHtml || allows(url, isMainFrame);
    // It goes on only as far as its request, where the engine tells who made it.
    if (allowed && awaitingInitiator.contains(url)) {
        awaitingInitiator[url] = starter;
        return true;
    }
    if (!allowed) {
        refused = url;
        if (isMainFrame && wasRequested && isTyped)
            endLoad(false);
    } else if (isMainFrame && std::exchange(state, State::Loading) != State::Loading) {
        refused.clear();
        updateWork();
        if (!wasRequested)
            watchArrival();
        view.onLoadStart();
    } else if (isMainFrame && silence.isActive()) {
        // A redirect: the server has spoken.
        silence.start(LongestSilence, {this, &WebPage::giveUp});
    }
    return allowed;
}

bool WebPage::allows(const QUrl& url, bool isMainFrame)
{
    WebView::Navigation navigation{url, isMainFrame, lastTap && Clock::uptime() - *lastTap < TapCountsFor};
    if (isMainFrame)
        lastTap.reset();
    view.onNavigation(navigation);
    if (navigation.wantsInitiator && !navigation.isRefused && isWebAddress(url)) {
        awaitingInitiator.insert(url, std::nullopt);
        return true;
    }
    return !navigation.isRefused && (isWebAddress(url) || (!isMainFrame && isInlineAddress(url)));
}

bool WebPage::allowsDocument(const QUrl& url, const QUrl& initiator, bool isMainFrame)
{
    const auto awaited = awaitingInitiator.constFind(url);
    if (awaited == awaitingInitiator.cend())
        return true;
    const std::optional<QUrl> starter = *awaited;
    awaitingInitiator.erase(awaited);
    WebView::Navigation navigation{url, isMainFrame};
    navigation.initiator = starter ? *starter : initiator.isEmpty() ? QUrl("null") : initiator;
    view.onNavigation(navigation);
    // What was asked for has not begun, and ends here: the page stays as it was.
    if (isMainFrame && starter && state == State::Requested) {
        state = State::Idle;
        updateWork();
    }
    return false;
}

void WebPage::loadEnded(const QUrl& url, bool succeeded, const QString& error)
{
    if (state != State::Loading)
        return;
    // A page that signals through a refused address while it loads has still arrived.
    const QUrl current = engine->url();
    const bool onlySignalled = url == refused && !current.isEmpty() && current != refused;
    endLoad(succeeded || onlySignalled, error);
}

void WebPage::watchArrival()
{
    silence.start(LongestSilence, {this, &WebPage::giveUp});
    whole.start(LongestWait, {this, &WebPage::giveUp});
}

void WebPage::giveUp()
{
    documentArrived();
    engine->stop();
    endLoad(false);
}

void WebPage::documentArrived()
{
    silence.stop();
    whole.stop();
}

void WebPage::endLoad(bool succeeded, const QString& error)
{
    documentArrived();
    const bool wasOpening = std::exchange(state, State::Idle) != State::Idle;
    // Questions put to the former page may never be answered.
    ask("painted", {}, {this, [this, newest = lastTicket] {
                            tickets.removeIf([=](const auto& each) { return each.key() <= newest; });
                        }});
    if (!wasOpening)
        return;
    if (succeeded)
        return view.onLoadFinish();
    view.failLoad(error);
}

void WebPage::run(const QString& script, Answer result)
{
    const int ticket = issueTicket(std::move(result));
    engine->run(script, WebSurface::World::Page,
                Callback<const QVariant&>(
                    &life, [this, ticket](const QVariant& value) { redeem(ticket, value.toJsonValue()); }));
}

void WebPage::ask(const QString& command, const QJsonArray& arguments, Answer answer, Action begun)
{
    const int ticket = issueTicket(std::move(answer));
    const QString call = QJsonDocument(QJsonArray{ticket, command, arguments}).toJson(QJsonDocument::Compact);
    engine->run("typeof obey === 'function' && obey(..." + call + ")", WebSurface::World::Isolated,
                Callback<const QVariant&>(&life, [this, ticket, begun](const QVariant& hasAgent) {
                    begun();
                    if (!hasAgent.toBool())
                        redeem(ticket, {});
                }));
}

int WebPage::issueTicket(Answer answer)
{
    tickets[++lastTicket] = std::move(answer);
    updateWork();
    return lastTicket;
}

void WebPage::redeem(int ticket, const QJsonValue& value)
{
    tickets.take(ticket)(value);
    updateWork();
}

void WebPage::updateWork()
{
    if (isOpening() || !tickets.isEmpty())
        work.emplace();
    else if (std::exchange(work, std::nullopt))
        onIdle();
}

void WebPage::consoleMessage(const QString& message)
{
    if (!message.startsWith(key))
        return;
    const QJsonObject report = QJsonDocument::fromJson(message.mid(key.size()).toUtf8()).object();
    if (report.contains("ticket"))
        return redeem(report["ticket"].toInt(), report["value"]);
    if (report.contains("arrived")) {
        // The engine's empty first document is no arrival.
        if (QUrl(report["arrived"].toString()).scheme() != "about")
            documentArrived();
        return;
    }
    if (!hasBridge)
        return;
    const QUrl origin(report["origin"].toString());
    view.bridge.receive(report["document"].toString(), isWebAddress(origin) ? origin : QUrl(),
                        QJsonDocument::fromJson(report["bridge"].toString().toUtf8()).object());
}

void WebPage::alert(const QString& message)
{
    // A page that alerts in a loop would bury the application under its alerts: while one stands, those that
    // follow are dismissed unseen, as its confirmations are.
    if (view.isVisible() && !standingAlert)
        standingAlert = showAlert({}, message);
}
