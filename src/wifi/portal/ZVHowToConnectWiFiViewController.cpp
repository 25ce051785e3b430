#include "wifi/portal/ZVHowToConnectWiFiViewController.h"

#include "platform/controls/ImageView.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"

void ZVHowToConnectWiFiViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("网络无法连接");

    auto* scroll = add<ScrollView>(Screen::BelowNavBar);
    scroll->setBackgroundColor(Theme::PaleBackground);
    scroll->add<ImageView>({0, 0, Screen::Width, 504}, "step");
    scroll->setContentHeight(510);
}
