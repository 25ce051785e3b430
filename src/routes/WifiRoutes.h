#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQSpeedInternetVC: "加速上网" or "就医助手".
struct SpeedInternet {
    enum class ShowType { SpeedUp = 1, VisitAssistant = 2 };

    ShowType showType = ShowType::SpeedUp;
};

/// UQQRCodeScanViewController: scans the code that lets a computer go online.
struct ScanForPcNetwork {};

/// ZVHowToConnectWiFiViewController.
struct HowToConnectWifi {};

} // namespace routes
