#include "Common/location/UQLocationService.h"
#include "WifiTest.h"
#include "routes/WifiRoutes.h"
#include "wifi/portal/UQOpenPortalManger.h"

namespace {

using Portal = WifiTest;

TEST_F(Portal, EveryGatewayIsAskedToOpen)
{
    UQOpenPortalManger::reequest();
    settle();
    QStringList gateways;
    for (const sandbox::Received& request : sandbox.requests("ajax_openAppNet.action")) {
        gateways << request["basip"];
        EXPECT_EQ(request.keys().join(' '), "basip ip longitude latitude ssid apmac");
        EXPECT_EQ(request["longitude"], "0");
        EXPECT_EQ(request["ssid"], "Quorin-WiFi");
    }
    EXPECT_THAT(gateways, testing::UnorderedElementsAre("192.0.2.1", "192.0.2.2"));

    sandbox.answer("getBasIps.action", sandbox::ok());
    UQOpenPortalManger::reequest();
    settle();
    EXPECT_EQ(sandbox.count("ajax_openAppNet.action"), 2);
}

TEST_F(Portal, TheReportCarriesTheLocation)
{
    UQLocationService::instanceService().startLocation();
    settle();
    UQOpenPortalManger::update("10.0.0.7");
    settle();
    EXPECT_EQ(sandbox.last().target, "/ajax_uploadAppData.action?ip=10.0.0.7&version=" + appVersion()
                                         + "&longitude=120.15510000&latitude=30.27410000");
}

TEST_F(Portal, TheGuideShowsTheSteps)
{
    open(routes::HowToConnectWifi{});
    EXPECT_TRUE(shows("选择医院的Wi-Fi"));
    shot("how-to-connect");
}

} // namespace
