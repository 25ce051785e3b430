#include "Common/Notifications.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/location/UQLocationService.h"
#include "Common/network/IPDetector.h"
#include "Common/network/Reachability.h"
#include "platform/device/Network.h"
#include "support/SandboxTest.h"

namespace {

const QString OwnLookUp = "webapi/data/service/ip";
const QString FallbackLookUp = "service/getIpInfo.php";

class DeviceServices : public SandboxTest {
protected:
    QStringList answersOf(void (*lookUp)(CommonUtil::OnAddress))
    {
        QStringList answers;
        lookUp({&owner, [&](const QString& address) { answers << address; }});
        settle();
        return answers;
    }

    void serveAddress(const QString& path, const QString& address)
    {
        sandbox.answer(path, QJsonObject{{"code", 0}, {"data", QJsonObject{{"ip", address}}}});
    }
};

TEST_F(DeviceServices, TheAccessPointKeepsItsFlagsUntilItIsReset)
{
    const ZVAPModel& record = ZVCommonTool::getAPModel();
    ZVCommonTool::getAPModel().apIsSpeed = true;
    ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", "2001"}, {"biz_code", ""}});
    EXPECT_TRUE(ZVCommonTool::isInHospital() && record.apIsSpeed);
    EXPECT_EQ(record.biz_code, "0000");

    for (const QJsonValue& noSerial : {QJsonValue(""), QJsonValue()}) {
        ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", noSerial}});
        EXPECT_FALSE(ZVCommonTool::isInHospital());
    }
    ZVCommonTool::setAPModel();
    EXPECT_FALSE(record.apIsSpeed);
}

TEST_F(DeviceServices, ThePublicAddressIsAskedOncePerAccessPoint)
{
    serveAddress(OwnLookUp, "203.0.113.1");
    serveAddress(FallbackLookUp, "203.0.113.2");
    answersOf(CommonUtil::getInternetIpSuccess);
    EXPECT_EQ(answersOf(CommonUtil::getInternetIpSuccess), QStringList{"203.0.113.1"});
    EXPECT_EQ(sandbox.count(OwnLookUp), 1);

    ZVCommonTool::setAPModel(QJsonObject{{"ap_sn", "600000000001"}});
    sandbox.fail(OwnLookUp);
    EXPECT_EQ(answersOf(CommonUtil::getInternetIpSuccess), QStringList{"203.0.113.2"});
    Runtime::current().configuration.set("partners/ip_lookup", "");
    EXPECT_EQ(answersOf(CommonUtil::getInternetIpSuccess), QStringList{""});
}

TEST_F(DeviceServices, TheEchoServiceGivesTheAddressOrAnAlert)
{
    sandbox.answerRaw("ip", "203.0.113.3", "text/plain");
    EXPECT_EQ(answersOf(IPDetector::getWANIPAddressWithCompletion), QStringList{"203.0.113.3"});
    sandbox.fail("ip");
    EXPECT_EQ(answersOf(IPDetector::getWANIPAddressWithCompletion), QStringList{"0.0.0.0"});
    EXPECT_TRUE(shows("获取外网 IP 地址失败"));
}

TEST_F(DeviceServices, TheOwnAddressPrefersWifiAndThenTheFamily)
{
    const CommonUtil::AddressTable table{{"en0/ipv6", "fe80::1"}, {"pdp_ip0/ipv4", "10.0.0.2"}};
    EXPECT_EQ(CommonUtil::getIPAddress(true, table), "fe80::1");
    Device::simulateNetwork(Device::NetworkKind::Cellular4G);
    EXPECT_TRUE(IPDetector::isInnerIP(answersOf(IPDetector::getLANIPAddressWithCompletion).value(0)));
    Device::simulateNetwork(Device::NetworkKind::None);
    EXPECT_EQ(IPDetector::getIPAddress(), "0.0.0.0");
}

TEST(AddressTexts, InnerRangesAndHardwareDigits)
{
    for (const char* inner : {"10.0.0.0", "172.31.255.255", "192.168.0.1", "127.0.0.1"})
        EXPECT_TRUE(IPDetector::isInnerIP(inner)) << inner;
    for (const char* outer : {"172.32.0.1", "192.169.0.1", "127.0.0.2", "10.1", "fe80::1", ""})
        EXPECT_FALSE(IPDetector::isInnerIP(outer)) << outer;
    EXPECT_EQ(Reachability::getStringFromNum(Reachability::getDataFromString("3c"), 3), "060");
    EXPECT_EQ(Reachability::getDataFromString("Ff"), 255);
}

TEST_F(DeviceServices, LocationIsAnnouncedOnceAndKeptForTheNextRun)
{
    int firstFixes = 0;
    Notifications::GetFirstLocationTion.observe({&owner, [&] { ++firstFixes; }});
    EXPECT_FALSE(UQLocationService::instanceService().location());
    Device::simulateLocation({116.4, 39.9}, {"北京市", "北京市"});
    UQLocationService::instanceService().startLocation();
    settle();
    Device::simulateLocation({120.1, 30.2}, {"浙江省", ""});
    settle();
    EXPECT_EQ(firstFixes, 1);
    EXPECT_EQ(UQLocationService::instanceService().placemark().administrativeArea, "浙江省");

    restart();
    UQLocationService& service = UQLocationService::instanceService();
    service.startLocation();
    EXPECT_FALSE(service.locationNocache());
    EXPECT_EQ(service.location().value().longitude, 120.1);
    EXPECT_EQ(service.location().value().latitude, 30.2);
    EXPECT_EQ(service.locationCity(), "北京市");
}

} // namespace
