#include "platform/web/WebView.h"
#include "support/ScreenTest.h"

#include <QTcpServer>
#include <QTcpSocket>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Serves a few pages from the test's own thread.
class Site : public QTcpServer {
public:
    Site()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [this, socket] {
                const QString path = QString(socket->readAll()).section(' ', 1, 1);
                if (pages.contains(path))
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<!doctype html>"
                                  + pages[path].toUtf8());
                socket->disconnectFromHost();
            });
        });
    }

    QString origin() const { return "http://127.0.0.1:" + QString::number(serverPort()); }

    QHash<QString, QString> pages;
};

class Web : public ScreenTest {
protected:
    void didLaunch() override
    {
        web = window().overlays()->add<WebView>(Screen::BelowNavBar);
        web->onLoadStart = {&owner, [this] { loads << "start"; }};
        web->onLoadFinish = {&owner, [this] { loads << "finish"; }};
        web->onLoadFail = {&owner, [this] { loads << "fail"; }};
        web->bridge.registerHandler("ask",
                                    {&owner, [this](const BridgeMessage& message) { messages << message; }});
    }

    void open(const QString& html)
    {
        site.pages["/"] = html;
        web->load(site.origin() + "/");
        settle();
    }

    QJsonValue evaluate(const QString& script)
    {
        QJsonValue value;
        web->runScript(script, {&owner, [&](const QJsonValue& result) { value = result; }});
        settle();
        return value;
    }

    Site site;
    WebView* web = nullptr;
    QStringList loads;
    QList<BridgeMessage> messages;
};

} // namespace

TEST_F(Web, APageCallsTheBridgeAndGetsADeferredReplyInEveryRun)
{
    for (int run = 0; run < 2; ++run, restart()) {
        open(R"html(<title>问答</title><h1 id=out>等待</h1>
            <button onclick="QuorinBridge.call('ask', {n: 7}, r => out.textContent = r.text)">提问</button>
            <script>QuorinBridge.onMessage = (data, reply) => reply(data * 2)</script>)html");
        EXPECT_EQ(web->title(), "问答");
        tap("提问");
        ASSERT_EQ(messages.size(), 1);
        const BridgeMessage message = messages.takeFirst();
        EXPECT_EQ(message.data["n"], 7);
        EXPECT_EQ(message.origin.toString(), site.origin());
        EXPECT_TRUE(showsNow("等待"));

        message.reply(QJsonObject{{"text", "'\"</script>答"}});
        EXPECT_TRUE(shows("'\"</script>答"));
        shot("web-page");

        QJsonValue doubled;
        web->bridge.send(21, {&owner, [&](const QJsonValue& reply) { doubled = reply; }});
        settle();
        EXPECT_EQ(doubled, 42);
    }
}

TEST_F(Web, NobodySpeaksOrListensInAnotherPagesName)
{
    Site foreign;
    foreign.pages["/frame"] = R"(<script>dispatchEvent(new CustomEvent('quorin:to-app',
        {detail: '{"id":1,"handler":"ask","data":"frame"}'}))</script>)";
    foreign.pages["/"] = QString(R"(<script>window.origin = '%1';
        addEventListener('quorin:to-page', e => window.overheard = e.detail);
        QuorinBridge.call('ask', 'foreign')</script>)")
                             .arg(site.origin());
    open(
        QString(
            "<iframe src='%1/frame'></iframe><a href='%1/'>离开</a><script>QuorinBridge.call('ask', 'own')</script>")
            .arg(foreign.origin()));
    tap("离开");

    ASSERT_TRUE(waitUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[1].data, "foreign");
    EXPECT_EQ(messages[1].origin.toString(), foreign.origin());
    messages[0].reply("secret");
    EXPECT_EQ(evaluate("window.overheard ?? 'nothing'"), "nothing");
}

TEST_F(Web, GivenHtmlHasNoBridgeAndReachesNoFile)
{
    open("first");
    web->loadHtml(
        R"(<a href="file:///etc/passwd">文件</a><script>dispatchEvent(new CustomEvent('quorin:to-app',
        {detail: '{"id":1,"handler":"ask"}'}))</script>)",
        site.origin());
    EXPECT_TRUE(shows("文件"));
    EXPECT_EQ(evaluate("typeof QuorinBridge"), "undefined");
    EXPECT_THAT(messages, IsEmpty());

    tap("文件");
    web->load(QUrl("file:///etc/passwd"));
    settle();
    EXPECT_FALSE(showsNow("root:"));
    EXPECT_EQ(loads.last(), "fail");
}

TEST_F(Web, AFailedLoadSaysWhy)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QString unreachable = "http://127.0.0.1:" + QString::number(closed.serverPort()) + "/";
    closed.close();
    web->load(QUrl(unreachable));
    ASSERT_TRUE(waitUntil([&] { return loads.contains("fail"); }));
    const QString enginesWords = web->loadError();
    EXPECT_FALSE(enginesWords.isEmpty());

    web->load(QUrl("file:///etc/passwd"));
    settle();
    EXPECT_EQ(web->loadError(), "网页无法打开");
    EXPECT_NE(enginesWords, web->loadError());
}

TEST_F(Web, TheOwnerDecidesOnEveryAddress)
{
    QStringList asked;
    web->onNavigation = {&owner, [&](WebView::Navigation& navigation) {
                             asked << navigation.url.path() + (navigation.isByUser ? " by user" : "");
                             if (navigation.url.path() == "/signal")
                                 navigation.refuse();
                         }};
    site.pages["/next"] = "第二页";
    open(
        "<p><a href='/signal'>信号</a><p><a href='tel:120'>电话</a><p><a href='/next' target=_blank>下一页</a>");
    evaluate("location = '/signal'");
    tap("信号");
    tap("电话");
    EXPECT_EQ(web->url().path(), "/");
    tap("下一页");
    EXPECT_TRUE(shows("第二页"));
    EXPECT_THAT(asked, ElementsAre("/", "/signal", "/signal by user", "120 by user", "/next by user"));
    EXPECT_THAT(loads, ElementsAre("start", "finish", "start", "finish"));

    web->goBack();
    EXPECT_TRUE(shows("下一页"));
    EXPECT_FALSE(web->canGoBack());

    for (const auto& [path, ending] :
         {std::pair{"/signal", "fail"}, {"/dropped", "fail"}, {"/early", "finish"}}) {
        site.pages["/early"] = "先到<script>location = '/signal'</script>";
        loads.clear();
        web->load(site.origin() + path);
        settle();
        EXPECT_EQ(loads.value(loads.size() - 1), ending) << path;
    }
}

TEST_F(Web, ItScrollsTypesAndAlertsLikeAPhone)
{
    open(R"html(<div style="height:1000px" onclick="this.textContent='误触'">顶部</div>
        <input id=who placeholder=姓名> <button onclick="alert('你好，' + who.value)">问好</button>
        <div style="height:300px"></div>)html");
    EXPECT_FALSE(showsNow("问好"));
    scrollTo("问好");
    EXPECT_EQ(evaluate("document.body.innerText.includes('误触')"), false);
    type("姓名", "Li雷");
    tap("问好");
    EXPECT_TRUE(shows("你好，Li雷"));
    shot("web-alert");
    tap("确定");
}

TEST_F(Web, APageHasOneAlertAtATime)
{
    open(
        "<button onclick='for (let i = 0; i < 300; i++) alert(\"ALERT \" + i); window.done = true'>警告</button>");
    tap("警告");
    EXPECT_TRUE(shows("ALERT 0"));
    EXPECT_EQ(evaluate("window.done"), true);
    back();
    EXPECT_FALSE(showsNow("ALERT"));

    evaluate("alert('又一次')");
    EXPECT_TRUE(shows("又一次"));
}

TEST_F(Web, EscapeGoesBackWhileAnInputOfThePageHasTheFocus)
{
    web->removeFromSuperview();
    window().setRootPage(new Page);
    const QPointer<Page> page = new Page;
    window().present(page);
    page->add<WebView>(Screen::BelowNavBar)->loadHtml("<input placeholder=姓名>");
    tap("姓名");
    back();
    EXPECT_FALSE(page);
}
