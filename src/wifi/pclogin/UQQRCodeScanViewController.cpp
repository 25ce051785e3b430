#include "wifi/pclogin/UQQRCodeScanViewController.h"

#include "Common/Notifications.h"
#include "Common/shell/Network.h"
#include "models/UQNetMangerModel.h"
#include "platform/device/CodeScanner.h"
#include "routes/WifiRoutes.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"
#include "wifi/manager/FollowGuide.h"
#include "wifi/manager/UQNetMangerTool.h"
#include "wifi/pclogin/PcLoginCode.h"
#include "wifi/pclogin/UQScanView.h"

namespace {

constexpr qreal TorchSide = 24;
/// The torch button's top, measured up from the overlay's bottom.
constexpr qreal TorchRise = 212;

/// The notice that covers the scanner when it cannot be used: a darker ground inside the window, the words
/// across its middle and a link below them.
constexpr qreal GroundInset = 4;
constexpr qreal NoticeInset = 15;
constexpr qreal NoticeHeight = 60;
constexpr qreal NoticeRise = 40;
constexpr QSizeF LinkSize{100, 30};
constexpr qreal LinkGap = 20;

} // namespace

void UQQRCodeScanViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "二维码扫描";
    setCurrentTitle("二维码扫描");

    camera = add<CodeScanner>(Screen::Bounds, Barcode::Kinds::Qr);
    camera->onCode = {this, &UQQRCodeScanViewController::codeRead};
    scanningView = add<UQScanView>(Screen::Bounds);
    layoutBar();
    mayUseCamera = checkAVAuthorizationStatus();

    netWorkChange();
    Notifications::AppNetChanged.observe({this, &UQQRCodeScanViewController::netWorkChange});
    Notifications::OnlineStateChanged.observe({this, &UQQRCodeScanViewController::netWorkChange});
}

void UQQRCodeScanViewController::viewWillAppear()
{
    ZVSuperViewController::viewWillAppear();
    restoreScanSession();
}

void UQQRCodeScanViewController::viewWillDisappear()
{
    ZVSuperViewController::viewWillDisappear();
    camera->stop();
}

void UQQRCodeScanViewController::layoutBar()
{
    statusBarStyle = StatusBarStyle::Light;
    hideLine();
    titleLabel->setTextColor(Qt::white);
    leftButton->setPicture("back_white");
    navgationView->setBackgroundColor(QColor(0, 0, 0, 102));
    navgationView->raise();
}

void UQQRCodeScanViewController::layoutBtn()
{
    auto* torch = scanningView->add<Button>(
        {(Screen::Width - TorchSide) / 2, scanningView->height() - TorchRise, TorchSide, TorchSide},
        Picture("flash"), "手电筒");
    torch->setPicture("flash_on", Button::Selected);
    // Selected while the torch is off, so that the first toggle below leaves it off and unselected.
    torch->setSelected(!camera->isTorchOn());
    const Action flashBtnClick{this, [this, torch] {
                                   torch->setSelected(!torch->isSelected());
                                   camera->setTorchOn(torch->isSelected());
                               }};
    torch->setOnTap(flashBtnClick);
    flashBtnClick();
}

void UQQRCodeScanViewController::restoreScanSession()
{
    if (mayUseCamera)
        camera->start();
}

QString UQQRCodeScanViewController::handleStringWithString(const QString& text)
{
    const qsizetype start = text.indexOf('=');
    return start < 0 ? QString() : text.mid(start);
}

void UQQRCodeScanViewController::codeRead(const QString& text)
{
    if (backView)
        return;
    camera->stop();
    Window::current().present(routes::make(routes::ConfirmPcLogin{text}));
    if (PcLoginCode::read(text))
        close(false);
}

void UQQRCodeScanViewController::netWorkChange()
{
    removeObscureView();
    const NetworkState state = shell::network().status();
    if (state == NetworkState::None)
        return layoutObscureView("当前网络不可用请检查网络设置");
    if (isCellular(state) || state == NetworkState::OtherWifi)
        return layoutObscureView("当前扫一扫仅支持院内WiFi共享二维码扫描");

    const UQNetMangerModel online = UQNetMangerTool::onlineState();
    using enum UQNetMangerModel::Obstacle;
    if (online.obstacle() == FollowAccount)
        layoutObscureView("关注\"" + online.ext + "\"微信公众号才能上网哦~", "怎么关注?",
                          {this, [account = online.ext] { openFollowGuide(account); }});
    else if (online.obstacle() == RealNameLogin)
        layoutObscureView("因公安部要求\"上网需实名\"请注册登录后上网", "立即登录",
                          {this, PublicConfig::jumpLogin});
}

void UQQRCodeScanViewController::layoutObscureView(const QString& text, const QString& buttonTitle,
                                                   Action action)
{
    scanningView->stopScan();
    backView = add<View>(Screen::BelowNavBar);
    backView->setBackgroundColor(QColor(0, 0, 0, 128));

    // The window is the brightest part of the picture, so the words need a darker ground there.
    const Frame square = scanningView->scanWindow().translated(0, -Screen::NavBarHeight);
    backView->add<View>(square.adjusted(GroundInset, GroundInset, -GroundInset, -GroundInset))
        ->setBackgroundColor(QColor(0, 0, 0, 150));
    auto* notice = backView->add<Label>({square.left() + NoticeInset, square.center().y() - NoticeRise,
                                         square.width() - 2 * NoticeInset, NoticeHeight},
                                        text,
                                        TextStyle{.size = Theme::BodySize,
                                                  .color = Qt::white,
                                                  .align = Qt::AlignHCenter,
                                                  .lines = 0,
                                                  .lineSpacing = 3});
    if (!action)
        return;
    auto* link =
        backView->add<Label>({{(Screen::Width - LinkSize.width()) / 2, notice->bottom() + LinkGap}, LinkSize},
                             buttonTitle, TextStyle{.color = Theme::Blue, .align = Qt::AlignHCenter});
    link->emphasize(buttonTitle, {.underline = true});
    link->setOnTap(std::move(action));
}

void UQQRCodeScanViewController::removeObscureView()
{
    if (View* notice = std::exchange(backView, nullptr))
        notice->removeFromSuperview();
    if (mayUseCamera)
        scanningView->startScan();
}
