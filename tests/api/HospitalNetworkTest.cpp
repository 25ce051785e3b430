#include "CallTest.h"

#include "Common/Notifications.h"
#include "Common/cache/LocalData.h"
#include "Common/crypto/Scrambler.h"
#include "Common/shell/Network.h"
#include "api/AccessPointCalls.h"
#include "api/CardCalls.h"
#include "api/HospitalBoxCalls.h"
#include "api/MediaCatalogCalls.h"
#include "api/NetworkAccessCalls.h"
#include "platform/clients/Analytics.h"

using namespace HTTPRequest;
using sandbox::ok;
using sandbox::refuse;

namespace {

class HospitalNetwork : public CallTest {
protected:
    void configure(Configuration& configuration) override
    {
        CallTest::configure(configuration);
        configuration.set("keys/scrambler", "word");
        configuration.set("keys/box_sign_salt", "ninechars");
    }

    void answerAccessPoint(const QString& serial)
    {
        sandbox.answer("ap.html", QJsonObject{{"ap", QJsonObject{{"ap_sn", serial},
                                                                 {"station_name", QJsonValue::Null}}}});
    }

    static const ZVAPModel& accessPoint() { return ZVCommonTool::getAPModel(); }

    /// Keeps the serial of the record that success hears.
    const OnRecord<ZVAPModel> found{&owner, [this](const ZVAPModel& ap) { values.append(ap.ap_sn); }};
};

struct NetworkChecks : shell::Provides<shell::Network> {
    void startNetWorkRequest() override { ++count; }
    int count = 0;
};

TEST_F(HospitalNetwork, APartnerAccessPointIsReportedOnceItsSpeedServiceIsKnown)
{
    answerAccessPoint("499999999999");
    sandbox.answer("get_ifSpeedBillOpen.json", ok("1"));
    sandbox.stall("get_ifSpeedBillOpen.json");
    getAPInformationExtSuccess(found, failure);
    settle();
    EXPECT_TRUE(values.isEmpty());

    release();
    EXPECT_EQ(granted(), "499999999999");
    EXPECT_TRUE(accessPoint().apIsSpeed);
    EXPECT_TRUE(accessPoint().isSpeedBillOpen);
    EXPECT_EQ(PublicConfig::getLastApsn(), "499999999999");
    EXPECT_EQ(sandbox.last("adHospitalLog.json")["sn"], "499999999999");

    sandbox.fail("get_ifSpeedBillOpen.json");
    getAPInformationExtSuccess(found, failure);
    granted();
    EXPECT_TRUE(accessPoint().apIsSpeed);
    EXPECT_FALSE(accessPoint().isSpeedBillOpen);
}

TEST_F(HospitalNetwork, ElsewhereAndAtStartUpNothingMoreIsAsked)
{
    answerAccessPoint("499999999999");
    getFirstAPInformationExtSuccess(found, failure);
    EXPECT_EQ(granted(), "499999999999");

    ZVCommonTool::getAPModel().apIsSpeed = true;
    answerAccessPoint(NoAccessPointSerial);
    getAPInformationExtSuccess(found, failure);
    granted();
    EXPECT_FALSE(accessPoint().apIsSpeed);
    EXPECT_EQ(PublicConfig::getLastApsn(), "499999999999");
    EXPECT_EQ(sandbox.requests().size(), 2);
}

TEST_F(HospitalNetwork, AFailedLookUpForgetsTheAccessPoint)
{
    for (const sandbox::Reply& reply :
         {sandbox::json(QJsonObject{{"ap", QJsonValue::Null}}), sandbox::json(QJsonObject{{"ap", "none"}}),
          sandbox::json(QJsonObject(), 500)}) {
        ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", Serial}});
        sandbox.answer("ap.html", reply);
        getAPInformationExtSuccess(found, failure);
        EXPECT_EQ(failed().description == "获取ap失败", reply.status == 200);
        EXPECT_EQ(accessPoint().ap_sn, NoAccessPointSerial);
    }
}

TEST_F(HospitalNetwork, TheDownRateIsKept)
{
    const auto answerRate = [this](bool full) {
        sandbox.answer("net_downRate.json", ok(QJsonObject{{"net_status", full}, {"net_title", "限速中"}}));
    };
    answerRate(false);
    getDownRateInfoSuccess(flag, failure);
    EXPECT_EQ(granted(), false);
    EXPECT_EQ(net_title(), "限速中");

    answerRate(true);
    getDownRateInfoSuccess(flag, failure);
    EXPECT_EQ(granted(), true);
    EXPECT_EQ(net_title(), "");

    sandbox.fail("net_downRate.json");
    getDownRateInfoSuccess(flag, failure);
    failed();
    EXPECT_TRUE(rateIsSpeed());

    sandbox.answer("net_downRate.json", refuse(""));
    getDownRateInfoSuccess(flag, failure);
    EXPECT_EQ(failed().message(), "加载失败");
    EXPECT_FALSE(rateIsSpeed());
}

TEST_F(HospitalNetwork, UsingACardReportsWhetherTheNetworkOpened)
{
    const auto access = [](const char* isOpen, const char* speed) {
        return ok(QJsonObject{{"is_open", isOpen}, {"down_speed", speed}});
    };
    const std::pair<sandbox::Reply, QString> cases[] = {{access("1", "512"), "1"},
                                                        {access("1", ""), "0"},
                                                        {access("0", "512"), "0"},
                                                        {sandbox::json(QJsonObject(), 500), "0"}};
    NetworkChecks checks;
    int announcements = 0;
    Notifications::UserStatusChanged.observe({&owner, [&] { ++announcements; }});
    sandbox.answer("getNetCallBack.json", ok("used", {{"errorMsg", "加速已开启"}}));

    for (const auto& [reply, reported] : cases) {
        sandbox.answer("get_ifNetOpened.html", reply);
        useNewGoods("9", CardPayment::Score, keep<const QString&>(), failure);
        EXPECT_EQ(granted(), "加速已开启");
        EXPECT_EQ(sandbox.last("getNetCallBack.json")["isSuccess"], reported);
        EXPECT_EQ(std::exchange(checks.count, 0), 2);
        EXPECT_EQ(std::exchange(announcements, 0), 1);
    }
    EXPECT_EQ(Analytics::eventCount("ifNetOpenedCallFail"), 1);
}

TEST_F(HospitalNetwork, EveryDeadEndOfUsingACardIsAFailure)
{
    const std::tuple<QString, sandbox::Reply, int> cases[] = {
        {"can_use_goods.json", refuse("不可用"), 0},
        {"can_use_goods.json", sandbox::json(QJsonObject(), 500), 0},
        {"get_ifNetOpened.html", refuse("不可用"), 0},
        {"getNetCallBack.json", sandbox::json(QJsonObject(), 500), 1},
    };
    Notifications::UserStatusChanged.observe({&owner, [] { ADD_FAILURE(); }});
    for (const auto& [path, reply, reports] : cases) {
        sandbox.answer(path, reply);
        useNewGoods("9", CardPayment::Score, keep<const QString&>(), failure);
        EXPECT_EQ(failed().message() == "不可用", reply.status == 200);
        EXPECT_EQ(sandbox.count("getNetCallBack.json"), reports);
        sandbox.answer(path, ok());
    }
}

TEST_F(HospitalNetwork, TheOnlineRequestIsSignedWithTheConfiguredSalt)
{
    advance(5min + 9s);
    setNetworkWithSuccess(success);
    EXPECT_EQ(granted()["code"], "0");

    const sandbox::Received request = sandbox.last("open/onLine.html");
    EXPECT_EQ(request["user_mac"], Mac);
    EXPECT_EQ(request["time"], "20260316101609");
    const auto unscrambled = [](const QString& text) {
        return CustomMethod::md5Decrypt(QString::fromLatin1(QByteArray::fromPercentEncoding(text.toLatin1())))
            .value_or("");
    };
    EXPECT_EQ(unscrambled(unscrambled(request["sign"])), "3|ninechars|20260316101609");
}

TEST_F(HospitalNetwork, TheOnlineRequestCompletesUnsentWithoutASaltOrAMac)
{
    Runtime::current().configuration.set("keys/box_sign_salt", "");
    setNetworkWithSuccess(success);
    EXPECT_TRUE(granted().isUndefined());

    Runtime::current().configuration.set("keys/box_sign_salt", "ninechars");
    ZVCommonTool::saveMac("123456");
    sandbox.answer("get_mac.html", QJsonObject{{"code", "0"}, {"mac", "654321"}});
    setNetworkWithSuccess(success);
    EXPECT_TRUE(granted().isUndefined());
    EXPECT_EQ(sandbox.count("onLine.html"), 0);
}

TEST_F(HospitalNetwork, OnlyStatus200MeansThatTheBoxHasAFile)
{
    for (const int status : {200, 204, 404}) {
        sandbox.answerRaw("film.mp4", "", "video/mp4", status);
        boxHasResourceWithUrl(sandbox.address() + "/film.mp4", flag);
        EXPECT_EQ(granted(), status == 200);
        EXPECT_EQ(sandbox.last().method, "HEAD");
    }
    boxHasResourceWithUrl("not an address", flag);
    EXPECT_EQ(granted(), false);
}

TEST_F(HospitalNetwork, TheBoxsProductsAreAskedForOnlyInAHospital)
{
    answerAccessPoint(NoAccessPointSerial);
    getAPLocalProductsSuccess(success, failure);
    EXPECT_NE(failed().message(), "");

    answerAccessPoint(Serial);
    getAPLocalProductsSuccess(success, failure);
    granted();
    EXPECT_EQ(sandbox.count("get_local_products.html"), 1);
}

} // namespace
