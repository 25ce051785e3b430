#include "home/page/HomeTopBar.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/network/Reachability.h"
#include "api/HomeCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/search/UQSearchBtn.h"

namespace {
constexpr qreal Top = Screen::StatusBarHeight;
constexpr qreal RowHeight = Screen::NavBarHeight - Top;
constexpr qreal ProfileButtonWidth = 44;
constexpr qreal NetworkLeft = 42;
constexpr qreal NetworkRight = 44;
constexpr qreal WifiIconLeft = 2;
constexpr qreal WifiIconSize = 20;
constexpr qreal NetworkTextLeft = 27;
constexpr qreal SearchWidth = 40;
constexpr qreal SearchHeight = 30;
constexpr qreal SearchTop = 28;
} // namespace

HomeTopBar::HomeTopBar(const Frame& frame) : View(frame)
{
    setBackgroundColor(0x329fff);

    add<Button>({0, Top, ProfileButtonWidth, RowHeight}, Picture("icon_home_profile_while"), "个人中心")
        ->setOnTap({this, [this] { onMyCenter(); }});

    auto* network = add<View>({NetworkLeft, Top, Screen::Width - NetworkLeft - NetworkRight, RowHeight});
    network->setAccessibleName("网络状态");
    network->setOnTap({this, [this] { onNetwork(); }});
    network->add<ImageView>({WifiIconLeft, (RowHeight - WifiIconSize) / 2, WifiIconSize, WifiIconSize},
                            "home_wifi_icon");
    netInfoLabel = network->add<Label>(network->bounds().adjusted(NetworkTextLeft, 0, 0, 0), QString(),
                                       TextStyle{.size = Theme::FootnoteSize, .color = Qt::white});

    auto* searchBtn = add<UQSearchBtn>({Screen::Width - SearchWidth, SearchTop, SearchWidth, SearchHeight});
    searchBtn->setSearchType(UQSearchBtn::Type::Bare);
    searchBtn->setOnTap({this, [this] { onSearch(); }});
}

void HomeTopBar::netDownRateInfo()
{
    const QObject* asked = rateRequest.renew();
    if (!Reachability::isNetworkReachable())
        return showNetwork("当前网络不可用", 0xff0101);
    if (!ZVCommonTool::isInHospital())
        return showNetwork("未连接Quorin网络", 0x98cfff);

    const auto answered = [this](const NetRate& rate) {
        showNetwork(rate.net_title, rate.net_status ? Qt::white : Qt::yellow);
    };
    UQHomeRequest::getNetDownRateInfo({asked, answered}, {});
}

void HomeTopBar::showNetwork(const QString& text, const QColor& color)
{
    netInfoLabel->setText(text);
    netInfoLabel->setTextColor(color);
}
