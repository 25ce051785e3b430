#include "wifi/WifiModule.h"

#include "Common/shell/WifiManager.h"
#include "wifi/Pictures.h"
#include "wifi/manager/BackgroundHints.h"
#include "wifi/manager/UQNetMangerTool.h"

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
}
