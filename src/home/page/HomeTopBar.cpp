#include "home/page/HomeTopBar.h"

#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/network/Reachability.h"
#include "api/HomeCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/search/UQSearchBtn.h"

namespace {
constexpr qreal Top = Screen::StatusBarHeight;
constexpr qreal RowHeight = Screen::NavBarHeight - Top;
} // namespace

HomeTopBar::HomeTopBar(const Frame& frame) : View(frame)
{
    setBackgroundColor(0x329fff);

    add<Button>({0, Top, 44, RowHeight}, Picture("icon_home_profile_while"), "个人中心")
        ->setOnTap({this, [this] { onMyCenter(); }});

    auto* network = add<View>({42, Top, Screen::Width - 86, RowHeight});
    network->setAccessibleName("网络状态");
    network->setOnTap({this, [this] { onNetwork(); }});
    network->add<ImageView>({2, 12, 20, 20}, "home_wifi_icon");
    netInfoLabel = network->add<Label>(network->bounds().adjusted(27, 0, 0, 0), QString(),
                                       TextStyle{.size = Theme::FootnoteSize, .color = Qt::white});

    auto* searchBtn = add<UQSearchBtn>({Screen::Width - 40, 28, 40, 30});
    searchBtn->setSearchType(UQSearchBtn::Type::Bare);
    searchBtn->setOnTap({this, [this] { onSearch(); }});
}

void HomeTopBar::netDownRateInfo()
{
    rateRequest = std::make_unique<QObject>();
    if (!Reachability::isNetworkReachable())
        return showNetwork("当前网络不可用", 0xff0101);
    if (!ZVCommonTool::isInHospital())
        return showNetwork("未连接Quorin网络", 0x98cfff);

    const auto answered = [this](const QJsonObject& rate) {
        showNetwork(UQstringForKey(rate, "net_title"),
                    boolForKey(rate, "net_status") ? Qt::white : Qt::yellow);
    };
    UQHomeRequest::getNetDownRateInfo({rateRequest.get(), answered}, {});
}

void HomeTopBar::showNetwork(const QString& text, const QColor& color)
{
    netInfoLabel->setText(text);
    netInfoLabel->setTextColor(color);
}
