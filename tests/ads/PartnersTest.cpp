#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "ads/AdTest.h"
#include "ads/partners/AdDevice.h"
#include "ads/partners/AdViewADTool.h"
#include "ads/partners/SMADTool.h"
#include "ads/partners/YNADTool.h"
#include "platform/device/Identity.h"
#include "platform/device/Network.h"

#include <QJsonDocument>

using enum AdPartner;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

struct Partner {
    AdPartner code;
    QString name; ///< in the settings and in the sandbox's addresses
    QString path;
};

const Partner partners[] = {
    {SM, "sm", "v10/getad"},   {AdView, "adview", "agent/openRequest.do"},
    {JG, "jg", "api.m"},       {YN, "yn", "v/v.do"},
    {Adwo, "adwo", "rapi"},    {SouMi, "soumi", "yi/"},
    {Mutual, "mutual", "s2s"}, {OwnServer, "apply", "webapi/tp/ad/apply"},
};

class Partners : public AdTest {
protected:
    /// The request that the partner gets for a kind of place.
    sandbox::Received ask(AdPartner code, AdKind kind, const QString& seat = "seat-1")
    {
        walk(kind, {entry(code, seat)});
        return sandbox.last(std::ranges::find(partners, code, &Partner::code)->path);
    }

    void tapAdvertisement()
    {
        const QPoint middle = shownView->frameInWindow().center().toPoint();
        tap(middle.x(), middle.y());
        settle();
    }

    static std::string wire(const sandbox::Received& request) { return request.target.toStdString(); }
};

TEST_F(Partners, EachServesAndHearsOfTheDisplayAndTheClickOnce)
{
    for (const auto& [code, name, path] : partners) {
        SCOPED_TRACE(name.toStdString());
        walk(AdKind::InFeed, {entry(code)});
        ASSERT_TRUE(shownEntry);
        EXPECT_EQ(sandbox.count(path), 1);
        shot("feed-" + name);

        tapAdvertisement();
        ASSERT_EQ(webPages.size(), 1);
        EXPECT_TRUE(webPages[0].url.contains("/pages/" + name));
        back();
        tapAdvertisement();

        QStringList expected{"slot/show"};
        if (code != YN)
            expected << name + "/click" << name + "/show";
        expected.sort();
        EXPECT_THAT(pings(), ElementsAreArray(expected));
        EXPECT_THAT(logs(), ElementsAre(shownEntry->Id + ":1", shownEntry->Id + ":2"));
    }
}

TEST_F(Partners, MissesAreLoggedByTheirCause)
{
    struct Case {
        AdPartner code;
        const char* reply; ///< none for the partner's own "no advertisement"
        QStringList logged;
    };
    const Case cases[] = {
        {SM, nullptr, {"6:3"}},
        {SM, R"({"code": "1006"})", {"6:3"}},
        {SM, "<html>", {"6:4"}},
        {AdView, nullptr, {"10:3"}},
        {AdView, R"({"res": 0})", {"10:4"}},
        {AdView, "", {"10:4"}},
        {JG, nullptr, {"7:4"}},
        {JG, R"({"returncode": "200", "ads": []})", {"7:4"}},
        {YN, nullptr, {"8:3"}},
        {YN, R"({"popup": {"imgSrc": "x"}})", {"8:3"}},
        {YN, "<html>", {"8:3"}},
        {YN, R"({"errorMsg": "x", "full": {"imgSrc": "x"}})", {"8:3"}},
        {Adwo, nullptr, {"9:3"}},
        {Adwo, R"({"resultcode": 0})", {"9:4"}},
        {SouMi, nullptr, {"11:3"}},
        {SouMi, "<html>", {"11:4"}},
        {SouMi, R"({"Success": true, "Ads": [{"Material_type": 1}]})", {"11:3"}},
        {Mutual, nullptr, {"12:3"}},
        {Mutual, "", {"12:4"}},
        {OwnServer, nullptr, {}},
    };
    for (const auto& [code, reply, logged] : cases) {
        SCOPED_TRACE(testing::Message() << int(code) << ' ' << (reply ? reply : "no advertisement"));
        sandbox.restore();
        if (reply)
            sandbox.answerRaw(std::ranges::find(partners, code, &Partner::code)->path, reply);
        walk(AdKind::InFeed, {entry(code, "none")});
        EXPECT_EQ(emptyWalks, 1);
        EXPECT_THAT(logs(), ElementsAreArray(logged));
    }
}

TEST_F(Partners, OneThatCannotBeReachedHasFailedAndOneThatIsNotSetHasNothing)
{
    for (const auto& [code, name, path] : partners) {
        if (code == OwnServer)
            continue;
        SCOPED_TRACE(name.toStdString());
        sandbox.redirect(path, "ftp://nowhere.example/");
        walk(AdKind::InFeed, {entry(code)});
        EXPECT_THAT(logs(), ElementsAre(entry(code).Id + ":4"));

        Runtime::current().configuration.set("partners/" + name, "");
        walk(AdKind::InFeed, {entry(code)});
        EXPECT_EQ(emptyWalks, 1);
        EXPECT_THAT(logs(), ElementsAre(entry(code).Id + ":3"));
    }
}

TEST_F(Partners, SecretsComeFromTheSettings)
{
    for (const auto& [code, key] : {std::pair{SM, "sm_secret"}, {AdView, "adview_secret"}, {YN, "yn_key"}}) {
        SCOPED_TRACE(key);
        Runtime::current().configuration.set(QString("keys/") + key, "0123456789abcdef");
        EXPECT_FALSE(ask(code, AdKind::InFeed).path.isEmpty());
        EXPECT_FALSE(shownEntry);

        Runtime::current().configuration.set(QString("keys/") + key, "");
        EXPECT_TRUE(ask(code, AdKind::InFeed).path.isEmpty());
        EXPECT_EQ(emptyWalks, 1);
    }
}

TEST_F(Partners, NobodyLearnsWhoTheUserIsOrLogsThemOut)
{
    const QString userId = logIn();
    const QString token = ZVUser_Info::getUserInfo().my_token;
    for (const auto& [code, name, path] : partners) {
        SCOPED_TRACE(name.toStdString());
        for (const QString& refusing : {name + "/show", name + "/click", QString("slot/show")})
            sandbox.fail(refusing, 401);
        walk(AdKind::InFeed, {entry(code)});
        tapAdvertisement();
        for (const auto& request : sandbox.requests()) {
            if (request.path != path && !request.path.startsWith("track/"))
                continue;
            EXPECT_FALSE(request.hasHeader("uid") || request.hasHeader("token")) << wire(request);
            EXPECT_FALSE(request.has("uid") || (request.target + request.body).contains(token));
        }
        sandbox.answerRaw(path, R"({"code": "401"})", "application/json", 401);
        walk(AdKind::InFeed, {entry(code)});
    }
    EXPECT_EQ(ZVUser_Info::getUserInfo().my_User_id, userId);
}

TEST_F(Partners, QueriesKeepTheirWireForm)
{
    const auto own = ask(OwnServer, AdKind::Banner);
    EXPECT_EQ(own.keys().join(' '),
              "adid adtype width height devicetype os osv pkgname appname ua uuid mac anid "
              "pw ph carrier conn ip density brand model trq");
    EXPECT_THAT(wire(own), HasSubstr("?adid=seat-1&adtype=(null)&width=600&height=100&"));
    EXPECT_THAT(wire(own),
                HasSubstr("&appname=Quorin%25E5%2581%25A5%25E5%25BA%25B7&ua=Mozilla/5.0%2520(Linux;"));
    EXPECT_THAT(wire(own), HasSubstr("&anid=&pw=600&ph=100&carrier=1&conn=3&ip=203.0.113.27&"));

    const auto adView = ask(AdView, AdKind::Popup);
    EXPECT_EQ(adView.keys().join(' '), "n appid pt w h os bdr sn idfa idfv nop ua tm pack time token html5");
    EXPECT_THAT(wire(adView), HasSubstr("&pt=1&w=512&h=768&"));
    EXPECT_EQ(adView["ua"], Device::webUserAgent());
    EXPECT_EQ(shownView->frame().size(), QSizeF(256, 384));

    ZVCommonTool::saveMac("");
    const auto jg = ask(JG, AdKind::InFeed, "");
    EXPECT_THAT(wire(jg), HasSubstr("/api.m?&osv=10.0&adtype=7&width=300&height=300&"));
    EXPECT_THAT(wire(jg), HasSubstr("&mac=02:00:00:00:00:00&pw=375&ph=667&devicetype=1"));
    EXPECT_EQ(jg.header("User-Agent"), Device::webUserAgent());

    Device::simulateNetwork(Device::NetworkKind::Cellular4G);
    const auto mutual = ask(Mutual, AdKind::InFeed);
    EXPECT_EQ(mutual.keys().join(' '), "ip ua si app_version mimes v device");
    EXPECT_THAT(wire(mutual), HasSubstr("&ua=Mozilla/5.0%2520(Linux;"));
    EXPECT_EQ(
        mutual["device"],
        QString(R"({"udid":"%1","identify_type":"idfa","vendor":"apple","model":"iphone","os":2,)"
                R"("os_version":"10.0","network":4G,"operator":1,"density":%2,"width":300,"height":200})")
            .arg(ZVCommonTool::getIdfaString())
            .arg(Device::screenScale()));
}

TEST_F(Partners, BodiesKeepTheirWireForm)
{
    Device::simulateNetwork(Device::NetworkKind::Cellular3G);
    const QByteArray sm = ask(SM, AdKind::Splash).body;
    EXPECT_TRUE(sm.startsWith("data={\""));
    for (const char* member : {R"("height":"960")", R"("network":"wifi")", R"("imsi":"46000")"})
        EXPECT_THAT(sm.toStdString(), HasSubstr(member));

    const auto souMi = ask(SouMi, AdKind::Popup);
    EXPECT_EQ(souMi.target, "/yi/?");
    EXPECT_EQ(souMi["imei"], ZVCommonTool::getIdfaString());
    for (const char* member : {R"("adslottype":2,)", R"("width":512,)", R"("screendensity":375,)",
                               R"("connecttype":"3g")", R"("wifissid":"")"})
        EXPECT_THAT(souMi.body.toStdString(), HasSubstr(member));

    const QJsonValue adwo = ask(Adwo, AdKind::Banner).json();
    EXPECT_EQ(adwo["feeds"], (QJsonObject{{"imgw", "600"}, {"imgh", "100"}}));
    EXPECT_EQ(adwo["dev"]["net"], "0");
    EXPECT_EQ(QJsonValue(ask(Adwo, AdKind::InFeed).json())["feeds"]["tlen"], "0");
}

TEST_F(Partners, NoValueCanAddOrBreakAField)
{
    const QString odd = R"(a&b=1+"c"#%41\)";
    Device::simulateNetwork(Device::NetworkKind::Wifi, odd);

    for (const auto& [code, key] : {std::pair{OwnServer, "adid"},
                                    {AdView, "posId"},
                                    {JG, "adid"},
                                    {Mutual, "si"},
                                    {Adwo, "pid"},
                                    {SouMi, "appid"},
                                    {SouMi, "wifissid"}})
        EXPECT_EQ(ask(code, AdKind::InFeed, odd)[key], odd) << int(code);

    EXPECT_EQ(QJsonDocument::fromJson(ask(SM, AdKind::InFeed, odd)["data"].toUtf8())["lid"], odd);
    ask(YN, AdKind::InFeed, "none&x=1");
    EXPECT_TRUE(shownEntry) << "the partner read the seat as \"none\"";
}

TEST_F(Partners, AShortPublicAddressIsStillAnAddress)
{
    sandbox.answerRaw("data/service/ip", R"({"code": "0", "data": {"ip": "1.2.3.4"}})");
    EXPECT_EQ(QJsonValue(ask(Adwo, AdKind::Banner).json())["dev"]["ip"], "1.2.3.4");
}

TEST_F(Partners, AnUnknownPublicAddressHasAStandIn)
{
    sandbox.fail("data/service/ip");
    sandbox.fail("getIpInfo.php");
    EXPECT_EQ(QJsonValue(ask(Adwo, AdKind::Banner).json())["dev"]["ip"], "0.0.0.0");
    EXPECT_FALSE(ask(JG, AdKind::InFeed)["ip"].isEmpty());
}

TEST_F(Partners, DelayedReportsOutliveTheAdvertisement)
{
    const QJsonObject delays{{"-1", QJsonArray{tracker("a/now"), 7, QJsonValue()}},
                             {"5", QJsonArray{tracker("a/5")}}};
    AdViewADModel(QJsonObject{{"res", 1}, {"ad", QJsonArray{QJsonObject{{"es", delays}}}}}).displayEvent();
    const QJsonArray reports{QJsonObject{{"reporturl", tracker("s/now")}},
                             QJsonObject{{"reporttime", "2"}, {"reporturl", tracker("s/2")}}};
    SMADModel(QJsonObject{{"ads", QJsonArray{QJsonObject{{"displayreport", reports}}}}}).displayEvent();
    YNADModel(QJsonObject{{"noticeUrl", tracker("y/now")}}).displayEvent();

    advance(1s);
    EXPECT_THAT(pings(), ElementsAre("a/now", "s/now", "y/now"));
    advance(3s);
    EXPECT_THAT(pings(), ElementsAre("a/now", "s/2", "s/now", "y/now"));
    advance(1s);
    EXPECT_EQ(pings().size(), 5);
}

TEST(AdDevice, NamesTheCarrier)
{
    const std::tuple<const char*, const char*, int> carriers[] = {
        {"07", "46000", 1}, {"06", "46001", 2}, {"05", "46003", 3}, {"20", "unknown", 0}, {"", "unknown", 0},
    };
    for (const auto& [network, code, number] : carriers) {
        EXPECT_EQ(AdDevice::carrierCode(AdDevice::carrierOf(network)), code);
        EXPECT_EQ(AdDevice::carrierNumber(AdDevice::carrierOf(network)), number);
    }
}

} // namespace
