#include "Common/location/UQLocationService.h"
#include "Common/network/CommonUtil.h"
#include "support/app/PageTest.h"
#include "web/bridge/UQCommonParaInfo.h"

namespace {

class PageParameters : public PageTest {
protected:
    QJsonObject ask(const QString& names)
    {
        QJsonObject answer{{"unanswered", true}};
        UQCommonParaInfo::getParaDic(names, sandbox.address(),
                                     {&owner, [&](const QJsonObject& values) { answer = values; }});
        settle();
        return answer;
    }
};

TEST_F(PageParameters, NamesMatchExactlyAndWhatIsUnknownIsLeftOut)
{
    EXPECT_EQ(ask(""), QJsonObject());
    EXPECT_EQ(ask("LON, sn,Lon,Lat,token"), QJsonObject());
    EXPECT_EQ(ask("sn,sn,pw,jPushid"), QJsonObject({{"sn", "000000000000"}, {"pw", "375"}, {"jPushid", ""}}));

    UQLocationService::instanceService().startLocation();
    advance(3s);
    EXPECT_EQ(ask("Lon,Lat"), QJsonObject({{"Lon", "120.1551"}, {"Lat", "30.2741"}}));
}

TEST_F(PageParameters, TheNetworkAndTheCarrierHaveThePagesOwnCodes)
{
    for (const auto& [kind, code] :
         {std::pair{"2g", "1"}, {"3g", "2"}, {"wifi", "3"}, {"4g", "4"}, {"none", "5"}}) {
        send({{"event", "network"}, {"kind", kind}});
        EXPECT_EQ(ask("conn").value("conn"), code);
    }
    for (const auto& [network, code] :
         {std::pair{"", "1"}, {"07", "1"}, {"06", "2"}, {"05", "3"}, {"11", "4"}})
        EXPECT_EQ(UQCommonParaInfo::checkCarrier(network), code);
}

TEST_F(PageParameters, TheDevicesOwnAddressStandsInForThePublicOne)
{
    sandbox.fail("service/ip");
    sandbox.fail("getIpInfo.php");
    EXPECT_EQ(ask("ip").value("ip"), CommonUtil::getIPAddress(true));
    sandbox.restore();
    EXPECT_NE(ask("ip").value("ip"), CommonUtil::getIPAddress(true));
}

} // namespace
