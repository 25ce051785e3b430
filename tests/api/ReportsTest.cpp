#include "CallTest.h"

#include "Common/json/Readers.h"
#include "Common/location/UQLocationService.h"
#include "api/DeviceCalls.h"
#include "api/UserLogCalls.h"
#include "platform/device/Location.h"

using namespace HTTPRequest;

namespace {

class Reports : public CallTest {
protected:
    QJsonValue lastLog()
    {
        granted();
        return parseJson(sandbox.last()["jsonString"].toUtf8())["data"];
    }

    void locate()
    {
        Device::simulateLocation({120.12345678, 30.5}, {"浙江省", "杭州市"});
        UQLocationService::instanceService().startLocation();
        advance(1s);
    }
};

TEST_F(Reports, DeviceInformationCarriesThePositionOnceItIsKnown)
{
    ZVCommonTool::saveDeviceToken("AB12");
    uploadDeviceInfoNewWithSuccess(done, failure);
    granted();
    EXPECT_EQ(
        sandbox.last().keys().join(' '),
        "deviceid imsi imei phone_model platform_os mac sn channel jPushid app_version station_x station_y");
    EXPECT_EQ(sandbox.last()["imei"], "AB12");
    EXPECT_EQ(sandbox.last()["station_x"], "");

    locate();
    uploadDeviceInfoNewWithSuccess(done, failure);
    granted();
    EXPECT_EQ(sandbox.last()["station_x"], "120.12345678");
    EXPECT_EQ(sandbox.last()["station_y"], "30.50000000");
}

TEST_F(Reports, OnlyTheOpeningLogOfALoggedInUserCarriesPhoneAndPosition)
{
    locate();
    addUserLogNewWithSuccess(done, failure);
    const QJsonValue opened = lastLog();
    EXPECT_EQ(opened.toObject().size(), 14);
    EXPECT_EQ(opened["phone"], "13800138000");
    EXPECT_EQ(opened["x_code"], "120.12345678");

    userLeaveLogWithSuccess(done, failure);
    const QJsonValue left = lastLog();
    EXPECT_EQ(left["phone"], "");
    EXPECT_EQ(left["x_code"], "0");

    ZVUser_Info::getUserInfo().logOut();
    addUserLogNewWithSuccess(done, failure);
    EXPECT_EQ(lastLog()["phone"], "");
}

TEST_F(Reports, TheOlderFormsFailUnsentWithoutAPushToken)
{
    for (const auto report : {uploadDeviceInfoByDeviceTokenSuccess, addUserLogByDeviceTokenWithSuccess,
                              addUserLogOnlyByDeviceTokenWithSuccess}) {
        sandbox.clearRequests();
        ZVCommonTool::saveDeviceToken("");
        report(done, failure);
        failed();
        EXPECT_EQ(sandbox.requests().size(), 0);

        ZVCommonTool::saveDeviceToken("AB12");
        report(done, failure);
        granted();
        EXPECT_TRUE(sandbox.last().target.contains("AB12"));
    }
}

} // namespace
