/// The page that scans a medicine package's code.
#pragma once

#include "routes/RemindersRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class CodeScanner;
class Popup;
class UQMRScanCodeView;
struct UQDrugLookup;

/// Reads the code on a package and hands the drug's name back to the plan form.
class UQMRScanCodeVC : public ZVSuperViewController {
public:
    explicit UQMRScanCodeVC(const routes::ScanDrugCode& opener) : opener(opener) {}

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;

private:
    void setupUI();
    bool checkCamera();
    void startScan();
    void stopScan();
    void lookUp(const QString& code);
    void lookUpAnswered(const QString& code, const UQDrugLookup& drug);
    void offerRetry(const QString& message);

    const routes::ScanDrugCode opener;
    CodeScanner* camera = nullptr;
    UQMRScanCodeView* scanView = nullptr;
    bool cameraWorks = false;
    QPointer<Popup> retryAlert;
    Timer timer;
};
