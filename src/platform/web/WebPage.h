#pragma once

#include "platform/core/PendingWork.h"
#include "platform/web/WebView.h"

#include <QJsonArray>
#include <QWebEnginePage>

/// The engine's page behind a WebView: what may load, when a load begins and ends, and the line to the
/// agent inside the page (agent.js).
///
/// The agent reports through the console, behind a key that only its own script world knows.
class WebPage : public QWebEnginePage {
public:
    using Answer = Callback<const QJsonValue&>;

    explicit WebPage(WebView& view);

    void open(const QUrl& url);
    void openHtml(const QString& html, const QUrl& baseUrl);
    bool isOpening() const { return state != State::Idle; }

    void run(const QString& script, Answer result);
    /// Runs one of the agent's commands. There is no answer when the page is replaced meanwhile.
    void ask(const QString& command, const QJsonArray& arguments = {}, Answer answer = {}, Action begun = {});
    /// The next navigation, if it follows soon, is the user's doing.
    void noteTap() { lastTap = Clock::uptime(); }

    /// Nothing is loading and every question is answered.
    Action onIdle;
    bool isIdle() const { return !work; }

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
    enum class State { Idle, Requested, Loading };

    void request(bool withBridge, const std::function<void()>& start);
    bool allows(const QUrl& url, bool isMainFrame);
    void loadChanged(const QWebEngineLoadingInfo& info);
    void endLoad(bool succeeded);
    int issueTicket(Answer answer);
    void redeem(int ticket, const QJsonValue& value);
    void updateWork();

    WebView& view;
    const QString key;
    State state = State::Idle;
    bool hasBridge = false;
    bool expectsHtml = false;
    QUrl refused;
    std::optional<Duration> lastTap;
    QHash<int, Answer> tickets;
    int lastTicket = 0;
    std::optional<PendingWork> work;
    /// Owns the script callbacks, which the base class runs even while it is being destroyed.
    QObject life;
};
