#include "ads/views/UQAdvCell.h"

#include "Common/http/Address.h"
#include "ads/partners/AdwoTool.h"
#include "ads/views/AdPictureView.h"
#include "api/StatisticsCalls.h"
#include "platform/clients/AdNetworkView.h"
#include "platform/clients/Analytics.h"
#include "services/PublicStatistics.h"

namespace {

constexpr QSizeF BannerSize{600, 100};
constexpr QSizeF RowSize{Screen::Width, UQAdvCell::getCellHeight()};

bool isHomeBottomBanner(const QString& placeId)
{
    return !placeId.isEmpty() && placeId == configuredKey("ad_network_home_banner");
}

} // namespace

UQAdvCell::UQAdvCell(const Frame& frame) : View(frame) {}

void UQAdvCell::requestByAdSeatId(const QString& slotId)
{
    if (tool)
        return;
    tool = std::make_unique<UQAdvModelTool>(AdKind::Banner);
    tool->onSuccess = {this, [this](View* view, const AdEntryPtr& entry) {
                           addSubview(view);
                           advModel = entry;
                           hasLoadSuccess = true;
                           onLoadSuccess();
                       }};
    tool->onNoAd = {this, [this] { onNoAd(); }};
    tool->requestByAdvId(slotId, BannerSize, RowSize);
}

void UQAdvCell::updateByAdvModel(const UQAdvModel& record)
{
    advModel = AdEntry::make(record);
    if (advModel->partner() == AdPartner::Baidu)
        setAdSetId(record.ad_seat_id);
    else if (advModel->partner() == AdPartner::Own)
        showOwnPicture();
    else if (advModel->partner() == AdPartner::Adwo)
        requestAdwo();
}

void UQAdvCell::showOwnPicture()
{
    const auto shown = [entry = advModel] {
        entry->recordingByUQadvStatisticsType(AdStatistic::Display);
        entry->showEvent();
    };
    showPicture(advModel->pic, {this, shown}, {this, [entry = advModel] { entry->jumpVC(); }});
}

void UQAdvCell::requestAdwo()
{
    const auto served = [this, entry = advModel](const AdwoModel& answer) {
        if (entry != advModel)
            return;
        entry->advmodel = std::make_shared<AdwoModel>(answer);
        entry->url = answer.ad.target;
        if (answer.ad.feeds.img.isEmpty())
            return onLoadFail();

        const auto shown = [entry] {
            entry->showEvent();
            entry->commonDisplayEvent();
            entry->recordingByUQadvStatisticsType(AdStatistic::Display);
        };
        const auto tapped = [entry, answer] {
            entry->recordingByUQadvStatisticsType(AdStatistic::Click);
            answer.jump(!entry->is_share);
        };
        showPicture(answer.ad.feeds.img, {this, shown}, {this, tapped});
        onLoadSuccess();
    };
    AdwoTool::requestWithAdvModel(advModel, AdKind::Banner, BannerSize, {this, served},
                                  {this, [this] { onLoadFail(); }});
}

void UQAdvCell::showPicture(const QString& url, const Action& shown, const Action& tapped)
{
    if (picture)
        picture->removeFromSuperview();
    picture = add<AdPictureView>({{}, RowSize}, url, shown);
    picture->setOnTap(tapped);
}

void UQAdvCell::setAdSetId(const QString& placeId)
{
    if (sharedAdView)
        return;
    sharedAdView = add<AdNetworkView>({0, 0, Screen::Width, NetworkBannerHeight}, placeId);
    sharedAdView->onShown = {this, [this, placeId] { networkBannerShown(placeId); }};
    sharedAdView->onClicked = {this, [this, placeId] { networkBannerClicked(placeId); }};
    sharedAdView->onFailed = {this, [this] {
                                  if (advModel)
                                      advModel->loadBaiduAdvFialse();
                              }};
    sharedAdView->start();
}

void UQAdvCell::networkBannerShown(const QString& placeId)
{
    if (isHomeBottomBanner(placeId)) {
        Analytics::event("sydbhfbdggzxl", "首页底部横幅百度广告展现量");
        PublicStatistics::clickEvent(StatisticsArea::AdPartners, placeId, AdLogType::Shown);
    }
    HTTPRequest::addlogBy(AdLogType::Shown, QString::number(int(AdPartner::Baidu)),
                          advModel ? advModel->position_id : QString(), {}, {});
    if (advModel)
        advModel->showEvent();
}

void UQAdvCell::networkBannerClicked(const QString& placeId)
{
    if (isHomeBottomBanner(placeId)) {
        Analytics::event("sydbhfbdggdjl", "首页底部横幅百度广告点击量");
        PublicStatistics::clickEvent(StatisticsArea::AdPartners, placeId, AdLogType::Clicked);
    }
    if (advModel) {
        advModel->recordingByUQadvStatisticsType(AdStatistic::Click);
        advModel->clickEvent();
    }
}
