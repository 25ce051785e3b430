#pragma once

#include "Common/shell/Home.h"
#include "home/page/PayloadHandOff.h"
#include "ui/page/ZVSuperViewController.h"

class HomeTopBar;
class ImageView;
class UQHomeView;
class UQSelectDepartmentWindow;
class WifiDrawer;

/// The root of the home tab: the top bar over the home view, and what opens over both (the Wi-Fi bar, the
/// search and, on a first run, the choice of a department).
class ZVHomeViewController : public ZVSuperViewController, public shell::Provides<shell::Home> {
public:
    void requestData() override;
    void jumpAppRequestData() override;
    void reloadNetStatusPrompt() override;
    void reloadNetStatusPrompt(const QJsonObject& prompt) override;
    void reFreshWifiView() override;
    void ftWifiStatusRefresh() override;
    void rightBtnClick() override;
    bool wifiStateViewHashidden() const override;
    bool interstitialHasShow() const override;
    void showCachePop() override;
    bool hideSeleWindow() override;

    /// Takes the Wi-Fi bar away at once.
    void hideHomeFC();
    /// None until the page has been built.
    UQHomeView* homeView() const { return zvHomeView; }

    void updateStatusBar() override;
    void goBack() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void addTopBar();
    void observeChanges();
    void askForDepartment();
    void chooseOtherDepartment();
    void settingWifi();
    void showStatus();
    void showWifiHint();
    void homeSearchBtnClick();
    void cancelBtnClick();
    void getHomeMessageCount();

    HomeTopBar* topBar = nullptr;
    UQHomeView* zvHomeView = nullptr;
    WifiDrawer* wifiDrawer = nullptr;
    ImageView* dianwoIV = nullptr;
    Timer hintHiding;
    QPointer<UQSelectDepartmentWindow> selectWindow;
    QPointer<Page> searchVC;
    PayloadHandOff payloads;
    bool needRefresh = false;
};
