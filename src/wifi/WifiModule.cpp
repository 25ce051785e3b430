#include "wifi/WifiModule.h"

#include "Common/shell/WifiManager.h"
#include "wifi/Pictures.h"
#include "wifi/manager/BackgroundHints.h"
#include "wifi/manager/UQNetMangerTool.h"
#include "wifi/pclogin/UQQRCodeScanViewController.h"
#include "wifi/pclogin/UQScanSuccessViewController.h"
#include "wifi/portal/ZVHowToConnectWiFiViewController.h"
#include "wifi/sharing/ZVInviteFriendViewController.h"
#include "wifi/speedup/UQHospitalListVC.h"
#include "wifi/speedup/UQSpeedInternetVC.h"

namespace {

class HospitalWifi : public shell::Provides<shell::WifiManager> {
public:
    void startGetOnlineRequest() override { UQNetMangerTool::startGetOnlineRequest(); }
    void addNetUserNotice(Action done) override { UQNetMangerTool::addNetUserNotice(std::move(done)); }
};

} // namespace

void registerWifiModule()
{
    registerWifiPictures();
    shared<HospitalWifi>();

    routes::add<routes::SpeedInternet, UQSpeedInternetVC>();
    routes::add<routes::SpeedUpHospitals, UQHospitalListVC>();
    routes::add<routes::ScanForPcNetwork, UQQRCodeScanViewController>();
    routes::add<routes::ConfirmPcLogin, UQScanSuccessViewController>();
    routes::add<routes::HowToConnectWifi, ZVHowToConnectWiFiViewController>();
    routes::add<routes::ShareSpeedService, ZVInviteFriendViewController>();
}
