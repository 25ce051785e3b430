#pragma once

#include "Common/json/Readers.h"
#include "platform/web/WebView.h"
#include "routes/WebRoutes.h"
#include "support/app/PageTest.h"

/// Opens real pages in the container, and speaks for them over the bridge.
class WebTest : public PageTest {
protected:
    void openPath(const QString& path) { openPage({.url = sandbox.address() + path}); }

    /// A page of the operator's with this HTML, under the route's other fields.
    void openHtml(const QString& html, routes::Web route = {})
    {
        sandbox.answerRaw("own.html", html.toUtf8(), "text/html; charset=utf-8");
        route.url = sandbox.address() + "/own.html";
        openPage(route);
    }

    void openPage(const routes::Web& route)
    {
        open(route);
        container = routes::mainNav()->topPage();
    }

    WebView& web()
    {
        for (QObject* child : container->children()) {
            if (auto* view = dynamic_cast<WebView*>(child))
                return *view;
        }
        throw std::logic_error("The page has no web view");
    }

    QJsonValue run(const QString& script)
    {
        QJsonValue result;
        web().runScript(script, {&owner, [&](const QJsonValue& value) { result = value; }});
        settle();
        return result;
    }

    /// Sends a message as the page, and returns lastReply(). `data` is script text.
    QJsonValue call(const QString& handler, const QString& data = "{}")
    {
        run(QString(
                "window.replies ||= []; QuorinBridge.call('%1', %2, reply => replies.push(reply ?? null))")
                .arg(handler, data));
        return container ? lastReply() : QJsonValue();
    }

    /// The same, as the page sends it when the user taps it.
    QJsonValue callOnTap(const QString& handler, const QString& data = "{}")
    {
        run(QString("window.replies ||= []; addEventListener('click', () => QuorinBridge.call('%1', %2, "
                    "reply => replies.push(reply ?? null)), {once: true})")
                .arg(handler, data));
        tap(int(Screen::Width / 2), int(Screen::NavBarHeight) + 100);
        settle();
        return container ? lastReply() : QJsonValue();
    }

    /// Every reply that the page has had, as JSON.
    QString replies() { return run("JSON.stringify(replies)").toString(); }

    QJsonValue lastReply()
    {
        const QJsonArray all = parseJson(replies().toUtf8()).toArray();
        return all.isEmpty() ? QJsonValue::Undefined : all.last();
    }

    void visit(const QString& address)
    {
        run(QString("location.href = '%1'").arg(address));
        advance(200ms);
    }

    /// On the SMS login page in front, logs in to a new sandbox account.
    void logInToNewAccount()
    {
        sandbox.addAccount("13800138000");
        logInBySms();
        advance(3s);
    }

    QPointer<Page> container;
};
