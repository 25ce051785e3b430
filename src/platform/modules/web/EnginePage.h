#pragma once

#include "platform/web/WebSurface.h"

#include <QHash>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineScript>

class QWebEngineUrlRequestInterceptor;
class QWebEngineView;

/// The engine's page, which passes what happens on to the events of its surface.
class EnginePage : public QWebEnginePage {
public:
    EnginePage(QWebEngineProfile* profile, WebSurface::Events events);

    /// No event is passed on from now on.
    void silence() { events = {}; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                  const QString&) override;
    void javaScriptAlert(const QUrl&, const QString& message) override;
    // These three would have to block until the user has answered.
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

private:
    WebSurface::Events events;
    QWebEngineUrlRequestInterceptor* const documentRequests;
    /// The page of the window that was asked for last, until it has told who asked.
    QPointer<QWebEnginePage> newWindow;
};

/// A page and its view. The page belongs to the profile, which may end it first.
class EngineSurface : public WebSurface {
public:
    EngineSurface(QWebEngineProfile& profile, Events events, QWidget* parent);
    ~EngineSurface() override;

    QWidget* widget() override;
    void setBackgroundColor(QColor color) override;

    void load(const QUrl& url) override;
    void loadHtml(const QString& html, const QUrl& baseUrl) override;
    void reload() override;
    void stop() override;
    bool canGoBack() const override;
    void goBack() override;
    QUrl url() const override;
    QString title() const override;

    void addEarlyScript(const QString& name, const QString& source, World world) override;
    void removeEarlyScript(const QString& name) override;
    void run(const QString& script, World world, std::function<void(const QVariant&)> result) override;

private:
    QPointer<EnginePage> page;
    QPointer<QWebEngineView> view;
    QHash<QString, QWebEngineScript> earlyScripts;
};
