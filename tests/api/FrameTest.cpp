#include "CallTest.h"

#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/session/ZVMyFilingModel.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Network.h"
#include "Common/shell/Reminders.h"
#include "api/frame/Call.h"
#include "api/frame/MacLookup.h"
#include "platform/core/Runtime.h"
#include "platform/device/Network.h"
#include "support/KeptConnections.h"

using namespace api;
using sandbox::ok;
using sandbox::refuse;

namespace {

class RequestFrame : public CallTest {};

TEST_F(RequestFrame, ValuesArriveWholeAndInOrder)
{
    const QString awkward = "头痛 a&b=c+d#e%41";
    get(Read, Base::Main, "/x.json?from=1", {{"q", awkward}, common::userId, {"n", -3}})
        .with(Parameters{{"last", ""}})
        .raw({}, {});
    post(Change, Base::Main, "form.json", {{"q", awkward}, common::token}).query({common::sn}).raw({}, {});
    postJson(Change, Base::Main, "body.json", {{"q", awkward}}).raw({}, {});
    settle();

    EXPECT_TRUE(sandbox.last("x.json").target.startsWith("/V2.0//x.json?from=1&q="));
    EXPECT_EQ(sandbox.last("x.json").parameters,
              sandbox::Pairs({{"from", "1"}, {"q", awkward}, {"user_id", "7"}, {"n", "-3"}, {"last", ""}}));
    EXPECT_EQ(sandbox.last("form.json").target, "/V2.0/form.json?sn=" + Serial);
    EXPECT_EQ(sandbox.last("form.json").parameters,
              sandbox::Pairs({{"sn", Serial}, {"q", awkward}, {"token", "T"}}));
    EXPECT_EQ(sandbox.last("body.json").json()["q"], awkward);
}

TEST_F(RequestFrame, ACallsDeclaredEffectDecidesWhetherItMayShareAConnection)
{
    KeptConnections server;
    for (const Effect effect : {Read, Read, Change, Read, Change}) {
        get(effect, server.url()).raw(success, failure);
        ASSERT_TRUE(waitUntil([&] { return !values.isEmpty(); }));
        EXPECT_EQ(granted(), QJsonObject());
    }
    EXPECT_EQ(server.connections, 3);
}

TEST_F(RequestFrame, ANamedSetSendsItsFieldsWhereItStandsAndInItsOrder)
{
    const struct Case {
        Fields fields;
        sandbox::Pairs sent;
    } cases[] = {
        {{common::user}, {{"user_id", "7"}, {"token", "T"}}},
        {{{"a", 1}, common::client, {"b", 2}},
         {{"a", "1"}, {"platform_os", "2"}, {"app_version", appVersion()}, {"b", "2"}}},
        {{common::connection, common::user},
         {{"sn", Serial}, {"mac", Mac}, {"user_id", "7"}, {"token", "T"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        get(Read, Base::Main, "set.json", each.fields).raw({}, {});
        settle();
        EXPECT_EQ(sandbox.last("set.json").parameters, each.sent);
    }
}

TEST_F(RequestFrame, OnlyCodeZeroIsGrantedUnlessTheCallIsRaw)
{
    const Call call = get(Read, Base::Main, "x.json");
    for (const QJsonValue& code : {QJsonValue("0"), QJsonValue(0)}) {
        sandbox.answer("x.json", QJsonObject{{"code", code}, {"result", "yes"}});
        call.result(success, failure);
        EXPECT_EQ(granted(), "yes");
    }
    for (const QJsonValue& reply : QList<QJsonValue>{
             QJsonObject{{"code", "1"}}, QJsonObject{{"code", "fail"}},
             QJsonObject{{"code", QJsonValue::Null}}, QJsonObject{{"result", 1}}, QJsonArray{0}}) {
        sandbox.answer("x.json", reply);
        call.result(success, failure);
        EXPECT_EQ(failed().code, RequestError::BadReply);
        call.raw(success, failure);
        EXPECT_EQ(granted(), reply);
    }

    sandbox.answer("x.json", refuse("已收藏", "1"));
    Call(call).accepting("1").reply(success, failure);
    EXPECT_EQ(granted()["errorMsg"], "已收藏");
}

TEST_F(RequestFrame, RefusalsCarryTheCallsOwnText)
{
    sandbox.answer("x.json", refuse("库存不足", "12"));
    const std::tuple<Refusal, QString, int> cases[] = {
        {serverMessage, "库存不足", -1011},
        {serverMessageAndCode, "库存不足", 12},
        {serverFaultWithMessage, "服务器异常:库存不足", -1011},
        {loadError, "加载失败", 201},
    };
    for (const auto& [refusal, description, code] : cases) {
        get(Read, Base::Main, "x.json").refusal(refusal).reply(success, failure);
        const RequestError error = failed();
        EXPECT_EQ(error.description, description);
        EXPECT_EQ(error.code, code);
    }
}

TEST_F(RequestFrame, EachFailureSaysWhatItWasAndWhatTheServerSaid)
{
    using Kind = RequestError::Kind;
    struct Case {
        sandbox::Reply reply;
        Kind kind;
        QString serverCode;
        QString errorMsg;
    };
    const Case cases[] = {
        {refuse("号源已满", "20005"), Kind::Refusal, "20005", "号源已满"},
        {sandbox::json(QJsonObject{{"code", 1}, {"errorMsg", "no"}}), Kind::Refusal, "1", "no"},
        {sandbox::json(QJsonObject{{"result", 1}}), Kind::BadReply, "", ""},
        {sandbox::json(QJsonArray{0}), Kind::BadReply, "", ""},
        {sandbox::html("<p>维护中</p>"), Kind::BadReply, "", ""},
        {sandbox::json(QJsonObject{{"code", "0"}}, 500), Kind::Transport, "", ""},
    };
    for (const Case& each : cases) {
        sandbox.answer("x.json", each.reply);
        get(Read, Base::Main, "x.json").result(success, failure);
        const RequestError error = failed();
        EXPECT_EQ(error.kind, each.kind) << each.serverCode.toStdString();
        EXPECT_EQ(error.serverCode, each.serverCode);
        EXPECT_EQ(error.errorMsg, each.errorMsg);
        EXPECT_EQ(error.refusedWith("20005"), each.serverCode == "20005");
    }

    Device::simulateNetwork(Device::NetworkKind::None);
    get(Read, Base::Main, "x.json").result(success, failure);
    EXPECT_EQ(failed().kind, Kind::NoNetwork);
}

TEST_F(RequestFrame, AMissingCodeIsGrantedOnlyWhereTheCallSaysSo)
{
    const Call call = get(Read, Base::Main, "x.json");
    for (const QJsonValue& code : {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null)}) {
        QJsonObject reply{{"result", "yes"}};
        if (!code.isUndefined())
            reply["code"] = code;
        sandbox.answer("x.json", reply);
        call.result(success, failure);
        EXPECT_EQ(failed().kind, RequestError::Kind::BadReply);
        Call(call).acceptingMissingCode().result(success, failure);
        EXPECT_EQ(granted(), "yes");
    }
    sandbox.answer("x.json", refuse("no"));
    Call(call).acceptingMissingCode().result(success, failure);
    EXPECT_EQ(failed().kind, RequestError::Kind::Refusal);
}

TEST_F(RequestFrame, AResultOfAnotherShapeGivesEmptyLists)
{
    QStringList sizes;
    const OnRecords<ZVMyFilingModel> collect{
        &owner, [&](const QList<ZVMyFilingModel>& patients) { sizes << QString::number(patients.size()); }};
    for (const QJsonValue& result : QList<QJsonValue>{
             QJsonValue::Null, "text", QJsonObject{{"rows", QJsonArray{QJsonObject(), QJsonObject()}}}}) {
        sandbox.answer("x.json", ok(result));
        get(Read, Base::Main, "x.json").list(list, failure);
        EXPECT_EQ(granted(), QJsonArray());
        get(Read, Base::Main, "x.json").records("rows", collect, failure);
        settle();
    }
    EXPECT_EQ(sizes, QStringList({"0", "0", "2"}));
}

TEST_F(RequestFrame, TheMacIsLookedUpOnlyWhenTheStoredOneWillNotDo)
{
    struct Case {
        QString stored;
        NetworkState network;
        std::optional<QString> reported; // nothing: the look-up fails
        int lookUps;
        QString sent;
    };
    const Case cases[] = {
        {"1234567", NetworkState::HospitalWifi, Mac, 0, "1234567"},
        {"123456", NetworkState::OtherWifi, Mac, 0, "123456"},
        {"123456", NetworkState::HospitalWifi, Mac, 1, Mac},
        {"123456", NetworkState::HospitalWifi, "654321", 1, "123456"},
        {"123456", NetworkState::HospitalWifi, "", 1, "123456"},
        {"", NetworkState::Cellular4G, "654321", 1, "654321"},
        {"", NetworkState::HospitalWifi, std::nullopt, 1, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        sandbox.clearRequests();
        ZVCommonTool::saveMac(each.stored);
        shell::network().setStatus(each.network);
        sandbox.answer("get_mac.html", sandbox::json(QJsonObject{{"mac", each.reported.value_or("")}},
                                                     each.reported ? 200 : 500));

        get(Read, Base::Main, "x.json", {common::mac}).raw(success, failure);
        granted();
        EXPECT_EQ(sandbox.count("get_mac.html"), each.lookUps);
        EXPECT_EQ(sandbox.last("x.json").target, "/V2.0/x.json?mac=" + each.sent);
        EXPECT_EQ(ZVCommonTool::getMac(), each.sent);
    }
}

TEST_F(RequestFrame, ACallThatWaitsForTheMacReadsItsValuesLateAndOutlivesItsPage)
{
    ZVCommonTool::saveMac("");
    sandbox.stall("get_mac.html");
    auto page = std::make_unique<QObject>();
    get(Read, Base::Main, "x.json", {common::sn})
        .afterMac()
        .reply({page.get(), [] { ADD_FAILURE(); }}, failure);
    settle();
    EXPECT_EQ(sandbox.count("x.json"), 0);

    page.reset();
    ZVCommonTool::setAPModel();
    release();
    EXPECT_EQ(sandbox.last("x.json").target, "/V2.0/x.json?sn=000000000000");
}

TEST_F(RequestFrame, The401StepLogsOutBeforeTheCallerHears)
{
    QStringList events;
    Notifications::LoginStatusChange.observe({&owner, [&] { events << "logout"; }});
    const OnError note{&owner,
                       [&](const RequestError& error) { events << QString::number(error.httpStatusCode); }};
    ZVUser_Info::getUserInfo().isSpeedStatus = true;
    ZVMyFilingModel::share().TrueName = "张三";

    for (const int status : {500, 401}) {
        sandbox.fail("x.json", status);
        get(Read, Base::Main, "x.json").logoutOn401().result(success, note);
        settle();
    }
    EXPECT_EQ(events, QStringList({"500", "logout", "401"}));
    EXPECT_FALSE(ZVUser_Info::hasLogin());
    EXPECT_FALSE(ZVUser_Info::getUserInfo().isSpeedStatus);
    EXPECT_EQ(ZVMyFilingModel::share().TrueName, "");
}

/// What a logout leaves behind, and whom it told.
struct LoggedOutState : shell::Provides<shell::MyCenter>,
                        shell::Provides<shell::Home>,
                        shell::Provides<shell::Reminders> {
    void checkLogin() override { heard << "my center"; }
    void reFreshWifiView() override { heard << "wifi view"; }
    void cancelAllNotificationWhenLogout() override { heard << "reminders"; }

    LoggedOutState()
    {
        Notifications::LoginStatusChange.observe({&listening, [this] { heard << "notice"; }});
    }

    QString left() const
    {
        return QString("login %1, token '%2', patient '%3', speed-up %4; heard: %5")
            .arg(ZVUser_Info::hasLogin())
            .arg(ZVUser_Info::getUserInfo().my_token, ZVMyFilingModel::share().TrueName)
            .arg(ZVUser_Info::getUserInfo().isSpeedStatus)
            .arg(heard.join(", "));
    }

    QStringList heard;
    QObject listening;
};

TEST_F(RequestFrame, TheFacadesAndTheEngineEndAnExpiredLoginAlike)
{
    const std::pair<const char*, bool> ways[] = {{"a facade's 401 step", true}, {"the engine alone", false}};
    for (const auto& [way, relays] : ways) {
        ZVUser_Info::getUserInfo().loadData(QJsonObject{{"userid", "7"}, {"token", "T"}});
        ZVMyFilingModel::setDataWith({.TrueName = "张三"});
        ZVUser_Info::getUserInfo().isSpeedStatus = true;
        const LoggedOutState state;

        sandbox.fail("x.json", 401);
        Call call = get(Read, Base::Main, "x.json");
        if (relays)
            call.logoutOn401();
        call.raw({}, {});
        settle();
        EXPECT_EQ(state.left(),
                  "login 0, token '', patient '', speed-up 0; heard: reminders, my center, wifi view, notice")
            << way;
    }
}

TEST_F(RequestFrame, The401StepSparesANewerLogin)
{
    sandbox.fail("x.json", 401);
    get(Read, Base::Main, "x.json").logoutOn401().raw({}, {});
    ZVUser_Info::getUserInfo().loadData(QJsonObject{{"userid", 8}, {"token", "newer"}});
    settle();
    EXPECT_EQ(sandbox.count("x.json"), 1);
    EXPECT_TRUE(ZVUser_Info::hasLogin());
}

TEST_F(RequestFrame, OnlyAGrantedReplyReplacesTheCachedCopy)
{
    const auto cachedAfter = [this](const sandbox::Reply& reply) {
        sandbox.answer("x.json", reply);
        get(Read, Base::Main, "x.json").cachedAs("words").list({}, {});
        settle();
        return PublicConfig::getDataServicesByLocalData("words");
    };
    EXPECT_EQ(cachedAfter(ok(QJsonArray{"感冒"})), QJsonArray{"感冒"});
    EXPECT_EQ(cachedAfter(refuse("no")), QJsonArray{"感冒"});
    EXPECT_EQ(cachedAfter(ok(QJsonValue::Null)), QJsonArray());
}

} // namespace
