#include "Common/identity/ZVCommonTool.h"
#include "Common/shell/WifiManager.h"
#include "WifiTest.h"
#include "platform/device/Barcode.h"
#include "platform/device/Camera.h"
#include "routes/AccountRoutes.h"
#include "routes/WebRoutes.h"
#include "routes/WifiRoutes.h"
#include "wifi/manager/UQNetMangerTool.h"
#include "wifi/pclogin/UQQRCodeScanViewController.h"

namespace {

const QString PcCode = "http://elsewhere.example/V2.0/net/openPcNet.json?sn=6000%261%23&mac=02:aa&user_id=9";

class PcLogin : public WifiTest {
protected:
    void scan(const QString& text)
    {
        Device::simulateCameraPicture(Barcode::qrCode(text, 480, 4));
        settle();
    }

    void checkOnlineState()
    {
        shell::wifiManager().startGetOnlineRequest();
        settle();
    }
};

TEST_F(PcLogin, AScannedCodeIsSignedConfirmedAndLeadsHome)
{
    const QString userId = logIn();
    ZVCommonTool::saveDeviceToken("push-token");
    open(routes::HowToConnectWifi{});
    open(routes::ScanForPcNetwork{});
    advance(2s);
    shot("scanner");
    scan(PcCode);
    EXPECT_TRUE(shows("电脑上网畅享登录确认"));
    EXPECT_EQ(depth(), 1);
    shot("scan-confirm");

    tap("登录");
    EXPECT_TRUE(shows("登录连网成功"));
    const sandbox::Received request = sandbox.last("openPcNet.json");
    EXPECT_EQ(request.keys().join(' '), "sn mac center_id sign user_id token app_mac");
    EXPECT_EQ(request["sn"], "6000&1#");
    EXPECT_EQ(request["user_id"], userId);
    EXPECT_EQ(request["token"], "push-token");

    advance(3s);
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(window().frontPage(), routes::mainNav());
}

TEST_F(PcLogin, TheReturnHomeComesEvenAfterTheConfirmationWasClosed)
{
    logIn();
    open(routes::HowToConnectWifi{});
    open(routes::ScanForPcNetwork{});
    scan(PcCode);
    tap("登录");
    EXPECT_TRUE(shows("登录连网成功"));
    tap("关闭");
    ASSERT_FALSE(showsNow("电脑上网畅享登录确认"));
    EXPECT_EQ(depth(), 1);

    advance(3s);
    EXPECT_EQ(depth(), 0);
    EXPECT_EQ(window().frontPage(), routes::mainNav());
}

TEST_F(PcLogin, TheTorchButtonEndsWithTheTorchOff)
{
    auto* scanner = push(new UQQRCodeScanViewController);
    scanner->layoutBtn();
    settle();
    const auto* camera = scanner->findChild<CameraView*>();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->isTorchOn());
    const QRect torch = rectOf("手电筒");
    EXPECT_EQ(torch.top(), 667 - 212);
    EXPECT_EQ(torch.center().x(), 375 / 2);

    tap("手电筒");
    EXPECT_TRUE(camera->isTorchOn());
    tap("手电筒");
    EXPECT_FALSE(camera->isTorchOn());
}

TEST_F(PcLogin, AWrongOrMissingKeyFailsAndTheUserMayTryAgain)
{
    logIn();
    open(routes::ScanForPcNetwork{});
    scan(PcCode);
    for (const auto* key : {"guesswork", ""}) {
        Runtime::current().configuration.set("keys/pc_net_sign", key);
        tap("登录");
        EXPECT_TRUE(shows("登录失败"));
        EXPECT_EQ(sandbox.count("openPcNet.json"), 1);
        advance(3s);
    }
}

TEST_F(PcLogin, AnyOtherCodeIsExplainedAndScanningGoesOn)
{
    open(routes::ScanForPcNetwork{});
    for (const auto* code : {"hello", "?sn=1&to=/V2.0/net/openPcNet.json"}) {
        scan(code);
        EXPECT_TRUE(shows("仅支持院内WiFi上网共享二维码")) << code;
        shot("scan-unsupported");
        tap("重新扫描");
        EXPECT_TRUE(opened<routes::ScanForPcNetwork>());
    }
}

TEST_F(PcLogin, OffTheHospitalsWifiCodesAreIgnored)
{
    open(routes::ScanForPcNetwork{});
    moveTo("none");
    EXPECT_TRUE(shows("当前网络不可用请检查网络设置"));
    moveTo("4g");
    scan(PcCode);
    EXPECT_TRUE(shows("当前扫一扫仅支持院内WiFi共享二维码扫描"));
    EXPECT_FALSE(showsNow("登录确认"));

    moveTo("wifi");
    scan(PcCode);
    EXPECT_TRUE(shows("登录确认"));
}

TEST_F(PcLogin, TheNoticeGoesWithTheLoginThatItAskedFor)
{
    setPolicy("access", "login");
    checkOnlineState();
    open(routes::ScanForPcNetwork{});
    shot("scan-notice");
    tap("立即登录");
    EXPECT_TRUE(opened<routes::PromptLogin>());
    back();

    logIn();
    checkOnlineState();
    EXPECT_FALSE(showsNow("上网需实名"));
}

TEST_F(PcLogin, TheFollowGuideGetsTheWholeAccountName)
{
    QString url;
    routes::add<routes::Web>([&](const routes::Web& web) {
        url = web.url;
        return new Page;
    });
    UQNetMangerTool::keepOnlineState({.ext = "a&b#c", .type = "3"});
    open(routes::ScanForPcNetwork{});
    EXPECT_TRUE(shows("关注\"a&b#c\"微信公众号才能上网哦~"));
    tap("怎么关注?");
    EXPECT_EQ(url, sandbox.address() + "/gzwxlc/index2.html?wx_name=a%26b%23c");
}

TEST_F(PcLogin, ARefusedCameraIsExplained)
{
    Device::simulateCameraPermission(false);
    open(routes::ScanForPcNetwork{});
    EXPECT_TRUE(shows("无法访问相机"));
}

} // namespace
