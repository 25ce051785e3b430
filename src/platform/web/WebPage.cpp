#include "platform/web/WebPage.h"

#include "platform/controls/Alert.h"
#include "platform/device/Identity.h"
#include "platform/web/WebProfile.h"

#include <QFile>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

constexpr Duration TapCountsFor = 1s;

QString source(const QString& name)
{
    QFile file(":/platform/web/" + name);
    if (!file.open(QFile::ReadOnly))
        qCritical() << "Missing script" << name;
    return file.readAll();
}

QWebEngineScript earlyScript(const QString& code, QWebEngineScript::ScriptWorldId world)
{
    QWebEngineScript script;
    script.setSourceCode(code);
    script.setWorldId(world);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    return script;
}

QWebEngineProfile* sharedProfile()
{
    return &shared<WebProfile>().profile();
}

} // namespace

WebPage::WebPage(WebView& view)
    : QWebEnginePage(sharedProfile(), sharedProfile()), view(view), key(Device::newUuid())
{
    scripts().insert(
        earlyScript(QString("(%1)('%2');").arg(source("agent.js"), key), QWebEngineScript::ApplicationWorld));

    connect(this, &QWebEnginePage::loadingChanged, this, &WebPage::loadChanged);
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] {
        tickets.clear();
        endLoad(false);
    });
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& window) {
        if (window.isUserInitiated() && isWebAddress(window.requestedUrl()))
            request(hasBridge, [this, url = window.requestedUrl()] { load(url); });
    });
}

void WebPage::open(const QUrl& url)
{
    lastTap.reset();
    // A jump within the page is no load.
    if (url.hasFragment() && !isOpening() && url.matches(this->url(), QUrl::RemoveFragment))
        return load(url);
    request(true, [this, url] { load(url); });
}

void WebPage::openHtml(const QString& html, const QUrl& baseUrl)
{
    lastTap.reset();
    request(false, [=, this] {
        expectsHtml = true;
        setHtml(html, isWebAddress(baseUrl) ? baseUrl : QUrl());
    });
}

void WebPage::request(bool withBridge, const std::function<void()>& start)
{
    if (std::exchange(hasBridge, withBridge) != withBridge) {
        const QWebEngineScript library = earlyScript(source("bridge.js"), QWebEngineScript::MainWorld);
        if (withBridge)
            scripts().insert(library);
        else
            scripts().remove(library);
    }
    state = State::Requested;
    updateWork();
    // The engine must not be sent elsewhere from inside one of its own callbacks.
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    const bool wasRequested = state == State::Requested;
    const bool isOwnHtml = isMainFrame && url.scheme() == "data" && std::exchange(expectsHtml, false);
    const bool allowed = isOwnHtml || allows(url, isMainFrame);
    if (!allowed) {
        refused = url;
        if (isMainFrame && wasRequested && type == NavigationTypeTyped)
            endLoad(false);
    } else if (isMainFrame && std::exchange(state, State::Loading) != State::Loading) {
        refused.clear();
        updateWork();
        view.onLoadStart();
    }
    return allowed;
}

bool WebPage::allows(const QUrl& url, bool isMainFrame)
{
    WebView::Navigation navigation{url, isMainFrame, lastTap && Clock::uptime() - *lastTap < TapCountsFor};
    if (isMainFrame)
        lastTap.reset();
    view.onNavigation(navigation);
    return !navigation.isRefused && (isWebAddress(url) || (!isMainFrame && isInlineAddress(url)));
}

void WebPage::loadChanged(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus || state != State::Loading)
        return;
    // A page that signals through a refused address while it loads has still arrived.
    const bool onlySignalled = info.url() == refused && !url().isEmpty() && url() != refused;
    endLoad(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus || onlySignalled);
}

void WebPage::endLoad(bool succeeded)
{
    const bool wasOpening = std::exchange(state, State::Idle) != State::Idle;
    // Questions put to the former page may never be answered.
    ask("painted", {}, {this, [this, newest = lastTicket] {
                            tickets.removeIf([=](const auto& each) { return each.key() <= newest; });
                        }});
    if (wasOpening)
        (succeeded ? view.onLoadFinish : view.onLoadFail)();
}

void WebPage::run(const QString& script, Answer result)
{
    const int ticket = issueTicket(std::move(result));
    runJavaScript(script, Callback<const QVariant&>(&life, [this, ticket](const QVariant& value) {
                      redeem(ticket, value.toJsonValue());
                  }));
}

void WebPage::ask(const QString& command, const QJsonArray& arguments, Answer answer, Action begun)
{
    const int ticket = issueTicket(std::move(answer));
    const QString call = QJsonDocument(QJsonArray{ticket, command, arguments}).toJson(QJsonDocument::Compact);
    runJavaScript("typeof obey === 'function' && obey(..." + call + ")", QWebEngineScript::ApplicationWorld,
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

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                       const QString&)
{
    if (!message.startsWith(key))
        return;
    const QJsonObject report = QJsonDocument::fromJson(message.mid(key.size()).toUtf8()).object();
    if (report.contains("ticket"))
        return redeem(report["ticket"].toInt(), report["value"]);
    if (!hasBridge)
        return;
    const QUrl origin(report["origin"].toString());
    view.bridge.receive(report["document"].toString(), isWebAddress(origin) ? origin : QUrl(),
                        QJsonDocument::fromJson(report["bridge"].toString().toUtf8()).object());
}

void WebPage::javaScriptAlert(const QUrl&, const QString& message)
{
    if (view.isVisible())
        showAlert({}, message);
}
