#pragma once

#include "routes/Routes.h"

namespace routes {

/// UQSpeedInternetVC: "加速上网" or "就医助手".
struct SpeedInternet {
    enum class ShowType { SpeedUp = 1, VisitAssistant = 2 };

    ShowType showType = ShowType::SpeedUp;
};

/// UQHospitalListVC: the hospitals that offer the speed-up service.
struct SpeedUpHospitals {};

/// ZVInviteFriendViewController: the numbers that share an in-patient's speed service.
struct ShareSpeedService {};

/// UQQRCodeScanViewController: scans the code that lets a computer go online.
struct ScanForPcNetwork {};

/// UQScanSuccessViewController: what follows a scan, to be presented.
struct ConfirmPcLogin {
    /// The text of the code.
    QString urlString;
};

/// ZVHowToConnectWiFiViewController.
struct HowToConnectWifi {};

} // namespace routes
