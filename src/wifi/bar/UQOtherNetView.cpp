#include "wifi/bar/UQOtherNetView.h"

#include "Common/network/Reachability.h"
#include "Common/shell/Network.h"
#include "ads/views/UQAdvCell.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal CardHeight = 212;
constexpr qreal LineTop = 21;
constexpr qreal LineThickness = 1;
constexpr QSizeF PictureSize{212, 106};
constexpr qreal PictureTop = 51;
constexpr qreal TitleTop = 163;
constexpr qreal TitleInset = 20;
constexpr qreal TitleHeight = 18;
constexpr qreal AdviceTop = 183;
constexpr qreal AdviceInset = 8;
constexpr qreal AdviceHeight = 15;
/// The banner overlaps the card's foot by two points.
constexpr qreal BannerTop = 210;

struct Description {
    Picture picture;
    QString title;
    QString advice;
};

Description describe(NetworkState state)
{
    const QString invitation = "在Quorin健康WiFi铺设的指定场所，能享受更多在线服务";
    if (isCellular(state))
        return {"background_the_network", "您已连接蜂窝移动网络", invitation};
    if (state == NetworkState::OtherWifi) {
        const QString name = Reachability::currentWifiSSID();
        return {"background_the_othernetwork",
                name.isEmpty() ? "您已经连接 非医院Wi-Fi" : "您已经连接 " + name, invitation};
    }
    return {"background_no_network", "当前网络不可用", "1.确认当前是否医院环境   2.检查网络是否连接正确"};
}

} // namespace

UQOtherNetView::UQOtherNetView(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    add<Hairline>({0, LineTop, W, LineThickness}, Theme::PaleLine);
    imageView = add<ImageView>({{(W - PictureSize.width()) / 2, PictureTop}, PictureSize});
    titleLabel = add<Label>({TitleInset, TitleTop, W - 2 * TitleInset, TitleHeight}, QString(),
                            TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter});
    promptContentLabel = add<Label>(
        {AdviceInset, AdviceTop, W - 2 * AdviceInset, AdviceHeight}, QString(),
        TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText, .align = Qt::AlignHCenter});
    requestAdv();
}

void UQOtherNetView::requestAdv()
{
    cell = add<UQAdvCell>({0, BannerTop, W, UQAdvCell::getCellHeight()});
    cell->setBackgroundColor(Qt::white);
    cell->onLoadSuccess = {this, [this] { showBanner(true); }};
    cell->onLoadFail = cell->onNoAd = {this, [this] { showBanner(false); }};
    showBanner(false);
    cell->requestByAdSeatId("quorin_banner_head2");
}

void UQOtherNetView::layoutBaiduAdv()
{
    cell->setAdSetId("2524703");
}

void UQOtherNetView::showBanner(bool shown)
{
    cell->setVisible(shown);
    setHeight(CardHeight + (shown ? UQAdvCell::getCellHeight() : 0));
}

void UQOtherNetView::updateStatus()
{
    const NetworkState state = shell::network().status();
    if (state == NetworkState::Unknown)
        return;
    const Description description = describe(state);
    imageView->setPicture(description.picture);
    titleLabel->setText(description.title);
    promptContentLabel->setText(description.advice);
}
