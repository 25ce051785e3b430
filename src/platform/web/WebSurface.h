#pragma once

#include <QColor>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

/// One page of the web engine and the widget that shows it, as a web view needs them. The engine lives in the
/// module "web", which is loaded when the first page is made.
class WebSurface {
public:
    /// Where a script runs: among the page's own, or in a world of the top frame that the page cannot reach.
    enum class World { Page, Isolated };

    /// What the engine tells its page. None is called once the surface is being destroyed; a script's result
    /// may still be.
    struct Events {
        /// Whether the page or one of its frames may load the address. `isTyped` when load() asked for it.
        std::function<bool(const QUrl& url, bool isTyped, bool isMainFrame)> navigation;
        /// The page or one of its frames asks the network for a document, on behalf of the document of the
        /// `initiator` origin: empty when the application asked, or when the origin is opaque. Whether it
        /// may.
        std::function<bool(const QUrl& url, const QUrl& initiator, bool isMainFrame)> documentRequest;
        /// A load of the top frame has ended; a failed one with the engine's description, where it has one.
        std::function<void(const QUrl& url, bool succeeded, const QString& error)> loadEnded;
        std::function<void()> processEnded;
        /// The user asked for a web page in a new window, from a document of the `initiator` origin: empty
        /// when the origin is opaque.
        std::function<void(const QUrl& url, const QUrl& initiator)> newWindow;
        std::function<void(const QString& message)> consoleMessage;
        std::function<void(const QString& message)> alert;
        std::function<void()> titleChanged;
        std::function<void()> contentsResized;
    };

    virtual ~WebSurface() = default;

    /// Made as a child of the parent given to the context, and destroyed with the surface.
    virtual QWidget* widget() = 0;
    virtual void setBackgroundColor(QColor color) = 0;

    virtual void load(const QUrl& url) = 0;
    virtual void loadHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;

    /// A script that runs in the top frame of every document as soon as it is made.
    virtual void addEarlyScript(const QString& name, const QString& source, World world) = 0;
    virtual void removeEarlyScript(const QString& name) = 0;
    /// The result is null when the script fails.
    virtual void run(const QString& script, World world, std::function<void(const QVariant&)> result) = 0;
};

/// What all pages of one run share: cookies and the cache, in memory, and the settings below. Pages must not
/// outlive it.
class WebContext {
public:
    struct Settings {
        QString userAgent;
        QString acceptLanguage;
        QString fontFamily;
    };

    virtual ~WebContext() = default;

    virtual std::unique_ptr<WebSurface> newSurface(WebSurface::Events events, QWidget* parent) = 0;
    virtual void clearCache() = 0;
};

/// The module's one function, under this name, makes a context.
using MakeWebContext = WebContext* (*)(const WebContext::Settings& settings);
constexpr auto MakeWebContextName = "quorinMakeWebContext";
