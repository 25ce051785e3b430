#include "platform/modules/web/EnginePage.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

quint32 worldOf(WebSurface::World world)
{
    return world == WebSurface::World::Page ? QWebEngineScript::MainWorld
                                            : QWebEngineScript::ApplicationWorld;
}

/// Tells the page of each document that it or a frame asks for, with who asked: the navigation itself does
/// not say.
class DocumentRequests : public QWebEngineUrlRequestInterceptor {
public:
    DocumentRequests(QObject* parent, const WebSurface::Events& events)
        : QWebEngineUrlRequestInterceptor(parent), events(events)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        const auto type = request.resourceType();
        const bool isMainFrame = type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
        if (!isMainFrame && type != QWebEngineUrlRequestInfo::ResourceTypeSubFrame)
            return;
        if (events.documentRequest
            && !events.documentRequest(request.requestUrl(), request.initiator(), isMainFrame))
            request.block(true);
    }

private:
    const WebSurface::Events& events;
};

/// A window that a document has asked for is named by its address alone. Its page, which is never shown,
/// makes the window's first request, where the engine tells the origin of the document that asked; the
/// request goes no further, and the page is done.
class NewWindow : public QWebEngineUrlRequestInterceptor {
public:
    NewWindow(QWebEnginePage* page, std::function<void(const QUrl& url, const QUrl& initiator)> asked)
        : QWebEngineUrlRequestInterceptor(page), page(page), asked(std::move(asked))
    {
        page->setUrlRequestInterceptor(this);
    }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        request.block(true);
        if (request.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame || !asked)
            return;
        std::exchange(asked, {})(request.requestUrl(), request.initiator());
        page->deleteLater();
    }

private:
    QWebEnginePage* const page;
    std::function<void(const QUrl& url, const QUrl& initiator)> asked;
};

bool isWebAddress(const QUrl& url)
{
    return url.scheme() == "http" || url.scheme() == "https";
}

} // namespace

EnginePage::EnginePage(QWebEngineProfile* profile, WebSurface::Events events)
    : QWebEnginePage(profile, profile),
      events(std::move(events)),
      documentRequests(new DocumentRequests(this, this->events))
{
    setUrlRequestInterceptor(documentRequests);
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus && this->events.loadEnded)
            this->events.loadEnded(info.url(), info.status() == QWebEngineLoadingInfo::LoadSucceededStatus,
                                   info.errorString());
    });
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (this->events.processEnded)
            this->events.processEnded();
    });
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& window) {
        if (!window.isUserInitiated() || !isWebAddress(window.requestedUrl()) || !this->events.newWindow)
            return;
        if (newWindow)
            newWindow->deleteLater();
        newWindow = new QWebEnginePage(this->profile(), this);
        window.openIn(newWindow);
        // Only now: taking the window in gives the page the window's way of loading, without what was set
        // before.
        new NewWindow(newWindow, [this](const QUrl& url, const QUrl& initiator) {
            if (this->events.newWindow)
                this->events.newWindow(url, initiator);
        });
    });
    connect(this, &QWebEnginePage::titleChanged, this, [this] {
        if (this->events.titleChanged)
            this->events.titleChanged();
    });
    connect(this, &QWebEnginePage::contentsSizeChanged, this, [this] {
        if (this->events.contentsResized)
            this->events.contentsResized();
    });
}

bool EnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    return events.navigation && events.navigation(url, type == NavigationTypeTyped, isMainFrame);
}

void EnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                          const QString&)
{
    if (events.consoleMessage)
        events.consoleMessage(message);
}

void EnginePage::javaScriptAlert(const QUrl&, const QString& message)
{
    if (events.alert)
        events.alert(message);
}

EngineSurface::EngineSurface(QWebEngineProfile& profile, Events events, QWidget* parent)
    : page(new EnginePage(&profile, std::move(events))), view(new QWebEngineView(page, parent))
{
}

EngineSurface::~EngineSurface()
{
    if (page)
        page->silence();
    delete view;
    delete page;
}

QWidget* EngineSurface::widget()
{
    return view;
}

void EngineSurface::setBackgroundColor(QColor color)
{
    if (page)
        page->setBackgroundColor(color);
}

void EngineSurface::load(const QUrl& url)
{
    if (page)
        page->load(url);
}

void EngineSurface::loadHtml(const QString& html, const QUrl& baseUrl)
{
    if (page)
        page->setHtml(html, baseUrl);
}

void EngineSurface::reload()
{
    if (page)
        page->triggerAction(QWebEnginePage::Reload);
}

void EngineSurface::stop()
{
    if (page)
        page->triggerAction(QWebEnginePage::Stop);
}

bool EngineSurface::canGoBack() const
{
    return page && page->history()->canGoBack();
}

void EngineSurface::goBack()
{
    if (page)
        page->history()->back();
}

QUrl EngineSurface::url() const
{
    return page ? page->url() : QUrl();
}

QString EngineSurface::title() const
{
    return page ? page->title() : QString();
}

void EngineSurface::addEarlyScript(const QString& name, const QString& source, World world)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setWorldId(worldOf(world));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    removeEarlyScript(name);
    earlyScripts[name] = script;
    if (page)
        page->scripts().insert(script);
}

void EngineSurface::removeEarlyScript(const QString& name)
{
    const QWebEngineScript script = earlyScripts.take(name);
    if (page && !script.name().isEmpty())
        page->scripts().remove(script);
}

void EngineSurface::run(const QString& script, World world, std::function<void(const QVariant&)> result)
{
    if (page)
        page->runJavaScript(script, worldOf(world), std::move(result));
    else
        result({});
}
