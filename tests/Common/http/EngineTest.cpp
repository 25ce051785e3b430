#include "Common/Notifications.h"
#include "Common/http/Address.h"
#include "Common/http/DirectRequests.h"
#include "Common/http/UQHTTPEngine.h"
#include "Common/http/ZVHTTPEngine.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Application.h"
#include "TestServers.h"
#include "platform/clients/Analytics.h"
#include "platform/device/Network.h"
#include "support/KeptConnections.h"
#include "support/SandboxTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Probe = "probe.json";
const QString Elsewhere = "elsewhere.json";
const QString ErrorLog = "data/saveAppInvokeErrorLog.json";

/// What the engine asks of the application when a login has expired.
struct Shell : shell::Provides<shell::Application> {
    void showLogoutErrerPrompt() override { ++prompts; }
    void popMainPage() override { ++pops; }
    int prompts = 0;
    int pops = 0;
};

class Engine : public SandboxTest {
protected:
    void didLaunch() override
    {
        for (const QString& path : {Probe, Elsewhere, ErrorLog})
            sandbox.answer(path, sandbox::ok());
        logIn("first-token");
    }

    void logIn(const QString& token)
    {
        ZVUser_Info::getUserInfo().loadData(QJsonObject{{"userid", 42}, {"token", token}});
    }

    QString probe() const { return Address::make(Base::Main, Probe); }
    QString outside(const QString& path) const { return sandbox.otherAddress() + '/' + path; }

    OnReply success()
    {
        return {&owner, [this](const QJsonValue& reply) { replies << reply; }};
    }
    OnError failure()
    {
        return {&owner, [this](const RequestError& error) { errors << error; }};
    }

    void send(const QString& method, const QString& url, const Parameters& parameters = {})
    {
        replies.clear();
        errors.clear();
        const Effect effect = method == "GET" ? Effect::Read : Effect::Change;
        ZVHTTPEngine::sharedEngine().httpRequestUrlWithMethod(effect, method, url, parameters, success(),
                                                              failure());
        settle();
    }

    QList<QJsonValue> replies;
    QList<RequestError> errors;
};

TEST_F(Engine, TheOperatorGetsTheEightHeadersAsTheyAreNow)
{
    ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", "600000000001"}});
    ZVCommonTool::saveMac("02:00:00\r\nInjected: 1");
    send("GET", probe());

    const std::pair<QString, QString> expected[] = {
        {"os", "2"},
        {"version", appVersion()},
        {"sn", "600000000001"},
        {"mac", "02:00:00Injected: 1"},
        {"idfa", ZVCommonTool::getIdfaString()},
        {"deviceId", ZVCommonTool::getAppUUID()},
        {"uid", "42"},
        {"token", "first-token"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(sandbox.last(Probe).header(name), value) << name;
    EXPECT_EQ(replies.size(), 1);

    ZVUser_Info::getUserInfo().logOut();
    send("GET", probe());
    EXPECT_EQ(sandbox.last(Probe).header("token"), "");
    EXPECT_EQ(sandbox.last(Probe).header("uid"), "");
}

TEST_F(Engine, NoOtherHostLearnsWhoTheUserIsOrWhichDeviceThisIs)
{
    ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", "600000000001"}});
    ZVCommonTool::saveMac("02:00:00:00:00:01");
    send("GET", outside(Elsewhere));
    sandbox.redirect(Probe, outside(Elsewhere));
    send("GET", probe());
    EXPECT_EQ(replies.size(), 1);
    PublicConfig::requestArray(QJsonArray{outside(Elsewhere), QJsonValue(), 7});
    settle();

    ASSERT_EQ(sandbox.count(Elsewhere), 3);
    for (const sandbox::Received& request : sandbox.requests(Elsewhere)) {
        for (const char* identifying : {"uid", "token", "sn", "mac", "idfa", "deviceId"})
            EXPECT_FALSE(request.hasHeader(identifying)) << identifying;
        EXPECT_EQ(request.header("os"), "2");
    }

    sandbox.answer(Probe, sandbox::Reply{.status = 307, .headers = {{"Location", outside(Elsewhere)}}});
    send("POST", probe(), {{"token", "first-token"}});
    EXPECT_EQ(sandbox.count(Elsewhere), 3);
    EXPECT_EQ(errors.value(0).code, RequestError::BadRedirect);
}

TEST_F(Engine, AnOutsideHostCannotRedirectARequestInTheUsersName)
{
    sandbox.redirect(Elsewhere, probe());
    sandbox.fail(Probe, 401);
    send("GET", outside(Elsewhere));

    ASSERT_EQ(sandbox.count(Probe), 1);
    EXPECT_FALSE(sandbox.last(Probe).hasHeader("uid") || sandbox.last(Probe).hasHeader("token"));
    EXPECT_TRUE(ZVUser_Info::hasLogin());
}

TEST_F(Engine, RedirectsWithinTheOperatorKeepTheIdentityButNotForEver)
{
    sandbox.redirect(Probe, Elsewhere);
    send("POST", probe(), {{"a", 1}});
    EXPECT_EQ(sandbox.last(Elsewhere).method, "GET");
    EXPECT_EQ(sandbox.last(Elsewhere).header("token"), "first-token");

    for (const QString& target : {probe(), QString("file:///etc/hostname")}) {
        sandbox.redirect(Probe, target);
        send("GET", probe());
        EXPECT_EQ(errors.value(0).code, RequestError::BadRedirect) << target;
    }
}

TEST_F(Engine, ParametersArriveIntactByEveryMethod)
{
    const QString awkward = "a+b&c=%41 药#";
    for (const QString method : {"GET", "POST", "DELETE", "PUT"}) {
        send(method, probe() + "?first=1", {{"z", awkward}, {"a", 2}});
        const sandbox::Received request = sandbox.last(Probe);
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(request.parameters, (sandbox::Pairs{{"first", "1"}, {"z", awkward}, {"a", "2"}}));
        EXPECT_EQ(request.body.isEmpty(), method == "GET" || method == "DELETE") << method;
    }
    send("get", probe());
    EXPECT_EQ(sandbox.count(Probe), 4);
    EXPECT_TRUE(replies.isEmpty() && errors.isEmpty());
}

TEST_F(Engine, JsonAndPicturesArePosted)
{
    UQHTTPEngine& engine = UQHTTPEngine::sharedEngine();
    const QJsonObject order{{"ids", QJsonArray{1, 2}}};
    engine.requestByPostForJsonWithUrl(Effect::Change, probe(), order, success(), failure());
    settle();
    EXPECT_EQ(sandbox.last(Probe).json(), order);

    const QByteArray picture("\0\r\n--\xff", 6);
    engine.requestUploadImageBatByPostWithUrl(probe(), {"first", picture}, {{"note", "药"}}, success(),
                                              failure());
    settle();
    const sandbox::Received upload = sandbox.last(Probe);
    EXPECT_EQ(upload["note"], "药");
    ASSERT_EQ(upload.files.size(), 2);
    EXPECT_EQ(upload.files[1].data, picture);
    EXPECT_EQ(upload.files[1].fileName,
              "filid20260316100000" + ZVCommonTool::getAppUUID().left(5) + "1.jpeg");
    EXPECT_EQ(replies.size(), 2);
}

TEST_F(Engine, BadRepliesBecomeErrorsWithTextsForTheUser)
{
    const struct {
        int status;
        const char* type;
        const char* body;
        int code;
        QString message; ///< empty: the error's own description
        bool logged;
    } cases[] = {
        {200, "text/html", "<html>", RequestError::NotJson, "", false},
        {500, "text/html; charset=utf-8", "<html>", RequestError::NotJson, "出了点小差错，一会再试试吧(500)!",
         false},
        {500, "application/json", "{}", RequestError::BadReply, "出了点小差错，一会再试试吧(500)!", true},
        {404, "image/png", "x", RequestError::BadReply, "出了点小差错，一会再试试吧(404)!", true},
        {503, "application/json", "", RequestError::BadReply, "出了点小差错，一会再试试吧(503)!", true},
        {501, "application/json", "{}", RequestError::BadReply, "", true},
        {504, "application/json", "{}", RequestError::BadReply, "", true},
        {401, "application/json", "{}", RequestError::BadReply, "登录已失效，请重新登录!", true},
        {200, "image/png", "{}", RequestError::BadContentType, "", true},
    };
    for (const auto& [status, type, body, code, message, logged] : cases) {
        SCOPED_TRACE(testing::Message() << status << ' ' << type);
        sandbox.clearRequests();
        sandbox.answerRaw(Probe, body, type, status);
        send("GET", probe());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_THAT(replies, IsEmpty());
        EXPECT_EQ(errors[0].code, code);
        EXPECT_EQ(errors[0].httpStatusCode, status);
        EXPECT_EQ(errors[0].errorMessage, message.isEmpty() ? errors[0].description : message);
        EXPECT_EQ(sandbox.count(ErrorLog), logged);
        // A read has done nothing, however it failed.
        EXPECT_FALSE(errors[0].mayHaveBeenDone());

        // For a change, a status below 500 is the server's own refusal; a failing server, or a body that
        // cannot be read, may hide that the work was done.
        send("POST", probe());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0].mayHaveBeenDone(), status == 200 || status >= 500);
    }
}

TEST_F(Engine, TheErrorLogNamesThePathAndTheParametersButKeepsOnlyHarmlessValues)
{
    sandbox.fail(Probe, 401);
    sandbox.fail(ErrorLog);
    send("GET", probe() + "?account=pay%40example.com#part",
         {{"money", "1.00"},
          {"password", "p&1"},
          {"idcard", "110101199003077777"},
          {"app_version", "3.2.0"},
          {"pageNo", 2},
          {"phone", "13800138000"},
          {"", "anonymous"}});

    ASSERT_EQ(sandbox.count(ErrorLog), 1);
    EXPECT_EQ(sandbox.last(ErrorLog).parameters,
              (sandbox::Pairs{{"url", probe()
                                          + "?account=&money=&password=&idcard=&app_version=3.2.0&pageNo=2"
                                            "&phone=&="}}));
    using enum Analytics::Report::Kind;
    EXPECT_THAT(Analytics::reports(), ElementsAre(Analytics::Report{Event, "fwjkcallfail", probe()},
                                                  Analytics::Report{Event, "net401", probe()}));

    send("POST", probe());
    EXPECT_EQ(sandbox.count(ErrorLog), 1);
}

TEST_F(Engine, AnExpiredLoginEndsAfterTheCallbackAndHasTheApplicationSaySo)
{
    sandbox.answer(Probe, QJsonObject{{"code", 401}});
    const Shell shell;
    // Pages that show the user's own records must drop them.
    QList<bool> announced;
    Notifications::LoginStatusChange.observe({&owner, [&] { announced << ZVUser_Info::hasLogin(); }});

    bool wasLoggedIn = false;
    PublicConfig::requestByUrl(probe(), {&owner, [&] { wasLoggedIn = ZVUser_Info::hasLogin(); }});
    settle();
    send("GET", probe());

    EXPECT_TRUE(wasLoggedIn);
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    EXPECT_THAT(announced, ElementsAre(false));
    // The engine shows nothing itself; the second 401 found nobody logged in.
    EXPECT_EQ(shell.pops, 1);
    EXPECT_EQ(shell.prompts, 1);
}

TEST_F(Engine, OnlyTheOperatorEndsALogin)
{
    for (const sandbox::Reply& expired : {sandbox::refuse("", "401"), sandbox::json(QJsonObject(), 401)}) {
        logIn("token");
        sandbox.answer(Elsewhere, expired);
        sandbox.redirect(Probe, outside(Elsewhere));
        send("GET", outside(Elsewhere));
        send("GET", probe());
        send("PUT", Address::make(Base::Main, Elsewhere));
        EXPECT_TRUE(ZVUser_Info::hasLogin());

        send("POST", Address::make(Base::Main, Elsewhere));
        EXPECT_FALSE(ZVUser_Info::hasLogin());
    }
}

TEST_F(Engine, ALateRefusalOfAnOldTokenLeavesTheNewLoginAlone)
{
    sandbox.fail(Probe, 401);
    sandbox.stall(Probe);
    send("GET", probe());
    logIn("second-token");
    release();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(ZVUser_Info::hasLogin());
}

TEST_F(Engine, SilentRequestsTimeOutWithoutHoldingUpOthers)
{
    // One fewer than the connections that a host may have at once, so that one is left for the others.
    const int silent = 5;
    sandbox.stall(Probe);
    for (int i = 0; i < silent; ++i)
        send("GET", probe());
    send("GET", Address::make(Base::Main, Elsewhere));
    EXPECT_EQ(replies.size(), 1);

    advance(19s);
    EXPECT_THAT(errors, IsEmpty());
    advance(1s);
    ASSERT_EQ(errors.size(), silent);
    EXPECT_EQ(errors[0].code, RequestError::TimedOut);
    EXPECT_EQ(errors[0].message(), "请求超时");
    // They only read, and leave nothing done.
    EXPECT_FALSE(errors[0].mayHaveBeenDone());
    // Until it notices the closed connections, the sandbox would go on counting them as stalled work.
    release();
    EXPECT_EQ(sandbox.count(ErrorLog), silent);
}

TEST_F(Engine, ARedirectedFormIsFetchedAfterA303AndSentOnAfterA307WithTheRedirectsCookie)
{
    for (const int status : {302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        sandbox.clearRequests();
        const QString cookie = QString("step=%1").arg(status);
        sandbox.answer(Probe, sandbox::Reply{.status = status,
                                             .headers = {{"Location", Address::make(Base::Main, Elsewhere)},
                                                         {"Set-Cookie", cookie + "; Path=/"}}});
        send("POST", probe(), {{"amount", "1.00"}});
        ASSERT_EQ(sandbox.count(Elsewhere), 1);
        const bool keepsTheMethod = status >= 307;
        const sandbox::Received arrived = sandbox.last(Elsewhere);
        EXPECT_EQ(arrived.method, keepsTheMethod ? "POST" : "GET");
        EXPECT_EQ(arrived["amount"], keepsTheMethod ? "1.00" : "");
        EXPECT_EQ(arrived.header("Cookie"), cookie);
        EXPECT_EQ(sandbox.count(Probe), 1);
    }
}

TEST_F(Engine, ARequestWhoseReplyIsLostReachesTheServerOnceAndFails)
{
    sandbox.dropReply(Probe);
    for (const QString method : {"GET", "POST", "PUT", "DELETE"}) {
        SCOPED_TRACE(method.toStdString());
        sandbox.clearRequests();
        send(method, probe(), {{"amount", "1.00"}});
        EXPECT_EQ(sandbox.count(Probe), 1);
        EXPECT_THAT(replies, IsEmpty());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0].code, RequestError::ConnectionLost);
        EXPECT_EQ(errors[0].mayHaveBeenDone(), method != "GET");
    }
}

TEST_F(Engine, AChangeIsUnconfirmedUnlessItsFirstServerAnsweredOrItNeverLeft)
{
    const QString gone = outside("gone.json");
    sandbox.fail("gone.json", 404);
    struct Case {
        const char* what;
        std::function<void()> fault;
        bool changeUnconfirmed;
    } cases[] = {
        {"a lost reply", [&] { sandbox.dropReply(Probe); }, true},
        {"a failing server", [&] { sandbox.fail(Probe, 500); }, true},
        {"a failing gateway", [&] { sandbox.fail(Probe, 502); }, true},
        {"a refusal by status", [&] { sandbox.fail(Probe, 404); }, false},
        {"a redirect to a 404", [&] { sandbox.answerAfterWork(Probe, sandbox::redirectTo(gone)); }, true},
        {"a redirect to a 500", [&] { sandbox.redirect(Probe, outside("down.json")); }, true},
        {"a redirect to no server", [&] { sandbox.redirect(Probe, "http://127.0.0.1:1/x"); }, true},
    };
    sandbox.fail("down.json", 500);
    for (const Case& c : cases) {
        for (const Effect effect : {Effect::Read, Effect::Change}) {
            SCOPED_TRACE(testing::Message() << c.what << (effect == Effect::Read ? ", read" : ", change"));
            sandbox.restore(Probe);
            sandbox.answer(Probe, sandbox::ok());
            c.fault();
            errors.clear();
            ZVHTTPEngine::sharedEngine().httpRequestGetUrl(effect, probe(), {}, success(), failure());
            settle();
            ASSERT_EQ(errors.size(), 1);
            EXPECT_EQ(errors[0].mayHaveBeenDone(), effect == Effect::Change && c.changeUnconfirmed);
        }
    }
}

TEST_F(Engine, ReadsMayShareAConnectionAndEachChangeHasItsOwn)
{
    KeptConnections server;
    const auto sendAs = [&](Effect effect) {
        replies.clear();
        ZVHTTPEngine::sharedEngine().httpRequestGetUrl(effect, server.url(), {}, success(), failure());
        ASSERT_TRUE(waitUntil([&] { return !replies.isEmpty(); }));
    };

    sendAs(Effect::Read);
    sendAs(Effect::Read);
    EXPECT_EQ(server.connections, 1);
    sendAs(Effect::Change);
    sendAs(Effect::Change);
    EXPECT_EQ(server.connections, 3);
}

TEST_F(Engine, WithoutANetworkItFailsAtOnce)
{
    Device::simulateNetwork(Device::NetworkKind::None);
    PublicConfig::requestByUrl(probe(), success(), failure());

    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].code, -1009);
    EXPECT_EQ(errors[0].httpStatusCode, -1009);
    EXPECT_EQ(errors[0].errorMessage, "当前网络错误，去设置下网络吧~");
    EXPECT_FALSE(errors[0].mayHaveBeenDone());
    settle();
    EXPECT_THAT(sandbox.requests(), IsEmpty());
}

TEST_F(Engine, AProbeTakesTheStatusAndLeavesTheBody)
{
    sandbox.answerRaw(Elsewhere, QByteArray(4 << 20, 'x'), "video/mp4");
    sandbox.redirect(Probe, Elsewhere);
    QList<HttpResponse> responses;
    HttpClient::send({.url = probe(), .headersOnly = true},
                     {&owner, [&](const HttpResponse& response) { responses << response; }});
    settle();

    ASSERT_EQ(responses.size(), 1);
    EXPECT_TRUE(responses[0].isOk());
    EXPECT_EQ(responses[0].contentType, "video/mp4");
    EXPECT_TRUE(responses[0].body.isEmpty());
    EXPECT_FALSE(sandbox.last(Elsewhere).hasHeader("deviceId"));
}

TEST_F(Engine, EveryCodingIsAskedForAndACodedReplyIsUndone)
{
    const QByteArray reply = R"({"code":"0","result":[1,2]})";
    for (const auto& [coding, body] :
         {std::pair{"gzip", gzipped(reply)}, {"deflate", qCompress(reply).mid(4)}}) {
        SCOPED_TRACE(coding);
        sandbox.answer(Probe, sandbox::Reply{.body = body, .headers = {{"Content-Encoding", coding}}});
        send("POST", probe());
        ASSERT_EQ(replies.size(), 1);
        EXPECT_EQ(replies[0]["result"], (QJsonArray{1, 2}));
    }
    const QString asked = sandbox.last(Probe).header("Accept-Encoding");
    for (const char* coding : {"gzip", "deflate", "br"})
        EXPECT_TRUE(asked.contains(coding)) << asked.toStdString();
}

} // namespace
