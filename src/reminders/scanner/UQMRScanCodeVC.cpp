#include "reminders/scanner/UQMRScanCodeVC.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Alert.h"
#include "platform/device/CodeScanner.h"
#include "reminders/medication/UQMedicinalRequest.h"
#include "reminders/scanner/UQMRScanCodeView.h"

namespace {
constexpr Duration Timeout = 20s;
constexpr char NoCodeHint[] = "您是否已经将药品条形码或监管码放入框内";
} // namespace

void UQMRScanCodeVC::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "用药提醒扫一扫";
    setCurrentTitle("扫码添加用药提醒");
    setupUI();
    cameraWorks = checkCamera();
    scanView->setVisible(cameraWorks);
}

void UQMRScanCodeVC::setupUI()
{
    statusBarStyle = StatusBarStyle::Light;
    setBackgroundColor(0x191919);
    navgationView->setBackgroundColor(Qt::black);
    titleLabel->setTextColor(Qt::white);
    leftButton->setPicture("back_white");
    hideLine();

    const auto typeInstead = [this] {
        Analytics::event("medicationremind_scanpage_type_drugname_ clickrate",
                         "用药提醒扫描页输入药品名称点击量");
        close();
    };
    camera = add<CodeScanner>(Screen::BelowNavBar, Barcode::Kinds::Package);
    scanView = add<UQMRScanCodeView>(Screen::BelowNavBar, Action(this, typeInstead));
    camera->rectOfInterest = scanView->scanWindow();
    camera->onCode = {this, &UQMRScanCodeVC::lookUp};
}

bool UQMRScanCodeVC::checkCamera()
{
    if (!Device::cameraAllowed())
        showAlert("无法访问相机", "请在iPhone的“设置-隐私-相机中允许访问相机”");
    else if (!Device::hasCamera())
        showAlert("提示", "您的摄像头打不开，请退出重试");
    return Device::cameraAllowed() && Device::hasCamera();
}

void UQMRScanCodeVC::viewDidAppear()
{
    ZVSuperViewController::viewDidAppear();
    if (!isLoadingViewShown() && !retryAlert)
        startScan();
}

void UQMRScanCodeVC::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    stopScan();
    // The scan starts afresh when the page is back on top.
    if (retryAlert)
        retryAlert->dismiss();
}

void UQMRScanCodeVC::startScan()
{
    timer.start(Timeout, {this, [this] { offerRetry(NoCodeHint); }});
    if (!cameraWorks)
        return;
    scanView->startScan();
    camera->start();
}

void UQMRScanCodeVC::stopScan()
{
    timer.stop();
    scanView->stopScan();
    camera->stop();
}

void UQMRScanCodeVC::lookUp(const QString& code)
{
    const auto answered = [this, code](const UQDrugLookup& drug) {
        removeLoadingView();
        lookUpAnswered(code, drug);
    };
    const auto failed = [this](const RequestError& error) {
        removeLoadingView();
        offerRetry(error.message());
    };
    stopScan();
    showLoadingView();
    UQMedicinalRequest::getMedicinalInfoByCode(code, {this, answered}, {this, failed});
}

void UQMRScanCodeVC::lookUpAnswered(const QString& code, const UQDrugLookup& drug)
{
    if (!drug.found()) {
        offerRetry(NoCodeHint);
        return Analytics::event("medicationremind_scanfail_time", "用药提醒扫描失败的次数\t");
    }
    opener.completion(drug.drugName, code);
    close();
    Analytics::event("medicationremind_scansuccess_time", "用药提醒扫描成功的次数");
}

void UQMRScanCodeVC::offerRetry(const QString& message)
{
    stopScan();
    if (!isShown())
        return;
    retryAlert = showAlert("未找到该药品", message,
                           {AlertAction::cancel("重试", {this, &UQMRScanCodeVC::startScan}),
                            {"手动输入", {this, [this] { close(); }}}});
}
