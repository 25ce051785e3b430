#include "wifi/portal/ZVHowToConnectWiFiViewController.h"

#include "platform/controls/ImageView.h"
#include "platform/scroll/ScrollView.h"
#include "ui/Theme.h"

namespace {

constexpr qreal StepsHeight = 504;
/// A little room under the steps' picture.
constexpr qreal ContentHeight = 510;

} // namespace

void ZVHowToConnectWiFiViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("网络无法连接");

    auto* scroll = add<ScrollView>(Screen::BelowNavBar);
    scroll->setBackgroundColor(Theme::PaleBackground);
    scroll->add<ImageView>({0, 0, Screen::Width, StepsHeight}, "step");
    scroll->setContentHeight(ContentHeight);
}
