#pragma once

#include "platform/pages/Page.h"
#include "routes/WifiRoutes.h"
#include "wifi/pclogin/PcLoginCode.h"

class Button;

/// After a scan: asks to confirm the computer's login, or says that the code is not one for that.
class UQScanSuccessViewController : public Page {
public:
    explicit UQScanSuccessViewController(const routes::ConfirmPcLogin& scan)
        : code(PcLoginCode::read(scan.urlString))
    {
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void loginAction();
    void loginAnswered();
    static void jumpHome(UQScanSuccessViewController* page);

    const std::optional<PcLoginCode> code;
    Button* actionButton = nullptr;
};
