#pragma once

#include "platform/core/PendingWork.h"
#include "platform/web/WebSurface.h"
#include "platform/web/WebView.h"

#include <QJsonArray>

class Alert;

/// The engine's page behind a WebView: what may load, when a load begins and ends, and the line to the
/// agent inside the page (agent.js).
///
/// The agent reports through the console, behind a key that only its own script world knows.
class WebPage : public QObject {
public:
    using Answer = Callback<const QJsonValue&>;

    /// The surface is shown inside the view.
    WebPage(WebView& view, WebContext& context);
    ~WebPage() override;

    WebSurface& surface() { return *engine; }

    void open(const QUrl& url);
    void openHtml(const QString& html, const QUrl& baseUrl);
    bool isOpening() const { return state != State::Idle; }

    void run(const QString& script, Answer result);
    /// Runs one of the agent's commands. There is no answer when the page is replaced meanwhile.
    void ask(const QString& command, const QJsonArray& arguments = {}, Answer answer = {}, Action begun = {});
    /// The next navigation, if it follows soon, is the user's doing.
    void noteTap() { lastTap = untakenTap = Clock::uptime(); }
    /// See WebView::takeTap().
    bool takeTap();

    /// Nothing is loading and every question is answered.
    Action onIdle;
    bool isIdle() const { return !work; }
    Action onTitleChange;
    Action onContentsResize;

private:
    enum class State { Idle, Requested, Loading };

    WebSurface::Events events();
    void request(bool withBridge, const std::function<void()>& start);
    bool acceptNavigation(const QUrl& url, bool isTyped, bool isMainFrame);
    bool allows(const QUrl& url, bool isMainFrame);
    bool allowsDocument(const QUrl& url, const QUrl& initiator, bool isMainFrame);
    void loadEnded(const QUrl& url, bool succeeded, const QString& error);
    void endLoad(bool succeeded, const QString& error = {});
    void consoleMessage(const QString& message);
    void alert(const QString& message);
    int issueTicket(Answer answer);
    void redeem(int ticket, const QJsonValue& value);
    void updateWork();
    /// A server that stays silent would leave the page blank for good: the load fails unless its document
    /// begins to come in time.
    void watchArrival();
    void giveUp();
    void documentArrived();

    WebView& view;
    const QString key;
    State state = State::Idle;
    bool hasBridge = false;
    bool expectsHtml = false;
    QUrl refused;
    /// The navigations that their owner judges by who started them, with the origin of who did where that is
    /// known before the engine tells: the empty address for the application.
    QHash<QUrl, std::optional<QUrl>> awaitingInitiator;
    /// The addresses of new windows on their way into this page, and the origins of the documents that asked
    /// for them ("null" when opaque).
    QHash<QUrl, QUrl> openedFor;
    std::optional<Duration> lastTap;
    std::optional<Duration> untakenTap;
    QHash<int, Answer> tickets;
    int lastTicket = 0;
    std::optional<PendingWork> work;
    Timer silence;
    Timer whole;
    QPointer<Alert> standingAlert;
    std::unique_ptr<WebSurface> engine;
    /// Owns the script callbacks, which the engine runs even while it is being destroyed, after this.
    QObject life;
};
