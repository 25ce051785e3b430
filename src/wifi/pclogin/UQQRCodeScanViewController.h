#pragma once

#include "ui/page/ZVSuperViewController.h"

class CodeScanner;
class UQScanView;

/// Scans the code on a computer's login page. A notice blocks it while the phone itself is not online in
/// the hospital.
class UQQRCodeScanViewController : public ZVSuperViewController {
public:
    /// Adds a button for the camera's torch, which it leaves off.
    void layoutBtn();
    /// Looks for a code again.
    void restoreScanSession();
    /// The text from its first "=" on; empty without one.
    static QString handleStringWithString(const QString& text);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void layoutBar();
    void codeRead(const QString& text);

    void netWorkChange();
    void layoutObscureView(const QString& text, const QString& buttonTitle = {}, Action action = {});
    void removeObscureView();

    CodeScanner* camera = nullptr;
    UQScanView* scanningView = nullptr;
    QPointer<View> backView; ///< the blocking notice
    bool mayUseCamera = false;
};
