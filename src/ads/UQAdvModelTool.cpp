#include "ads/UQAdvModelTool.h"

#include "ads/AdSizes.h"
#include "ads/partners/FillEntry.h"
#include "ads/views/AdPictureView.h"
#include "ads/views/HtmlAdView.h"
#include "api/AdSlotCalls.h"
#include "platform/clients/AdNetworkView.h"
#include "ui/cards/UQHomeHealTipView.h"

UQAdvModelTool::~UQAdvModelTool()
{
    if (adView && !adView->parent())
        delete adView;
}

void UQAdvModelTool::requestByAdvId(const QString& slotId, QSizeF advSize, QSizeF dispSize)
{
    const auto loaded = [=, this](const QList<UQAdvModel>& records) {
        requestByAdvModelArray(records, advSize, dispSize);
    };
    UQHTTPRequest::getUQDAdvId(slotId, {this, loaded}, {});
}

void UQAdvModelTool::requestByAdvModelArray(const QList<UQAdvModel>& records, QSizeF advSize, QSizeF dispSize)
{
    untried = records;
    wantedSize = advSize;
    displaySize = dispSize;
    requestNext();
}

void UQAdvModelTool::requestNext()
{
    while (!untried.isEmpty()) {
        advModel = AdEntry::make(untried.takeFirst());
        advModel->advDisplayModelType = kind;
        const AdPartner partner = advModel->partner();
        if (!partnerServes(partner, kind))
            continue;
        if (partner == AdPartner::Own)
            return layoutUQADv();
        if (partner != AdPartner::Baidu) {
            return fillEntry(advModel, requestedAdSize(partner, kind, wantedSize),
                             {this, &UQAdvModelTool::layoutPartnerAdView},
                             {this, &UQAdvModelTool::requestNext});
        }
        if (kind == AdKind::Splash && onNetworkSplash)
            return onNetworkSplash(AdEntryPtr(advModel));
        if (kind == AdKind::Banner && !std::exchange(hasTriedNetwork, true))
            return layoutBiaduADv();
    }
    onNoAd();
}

QSizeF UQAdvModelTool::viewSize() const
{
    return displayedAdSize(advModel->partner(), kind, displaySize);
}

void UQAdvModelTool::deliver(View* view)
{
    adView = view;
    advModel->showAdIcon(*view);
    advModel->recordingByUQadvStatisticsType(AdStatistic::Display);
    // A copy, because the host may drop this tool in its callback.
    onSuccess(view, AdEntryPtr(advModel));
}

void UQAdvModelTool::layoutBiaduADv()
{
    auto* banner = new AdNetworkView({{}, viewSize()}, advModel->ad_seat_id);
    adView = banner;
    // The host hears of the banner only once it shows, or a failure would leave an empty row.
    banner->onShown = {this, [this, banner] {
                           advModel->showEvent();
                           deliver(banner);
                       }};
    banner->onFailed = {this, [this, banner] {
                            banner->deleteLater();
                            advModel->loadBaiduAdvFialse();
                            requestNext();
                        }};
    banner->onClicked = {this, [this] {
                             advModel->recordingByUQadvStatisticsType(AdStatistic::Click);
                             advModel->clickEvent();
                         }};
    banner->start();
}

void UQAdvModelTool::layoutUQADv()
{
    auto* view =
        new AdPictureView({{}, viewSize()}, advModel->pic, {this, [this] { advModel->showEvent(); }});
    view->setOnTap({this, &UQAdvModelTool::imageBtnClick});
    deliver(view);
}

void UQAdvModelTool::layoutPartnerAdView()
{
    if (advModel->uqadvDisplayType == AdEntry::DisplayType::Html)
        return deliver(makeWebAdView());

    const bool isCard = kind == AdKind::InFeed || advModel->partner() == AdPartner::SM;
    View* view = isCard ? getADvHealthTipView() : makePictureView();
    view->setOnTap({this, &UQAdvModelTool::imageBtnClick});
    // This partner's impression counts whether or not the picture comes.
    if (advModel->partner() == AdPartner::Adwo)
        advModel->showEvent();
    deliver(view);
}

View* UQAdvModelTool::makeWebAdView()
{
    advModel->commonDisplayEvent();
    return new HtmlAdView({{}, viewSize()}, advModel->displayHtml, {this, &UQAdvModelTool::htmlTapped});
}

View* UQAdvModelTool::makePictureView()
{
    advModel->showEvent();
    advModel->commonDisplayEvent();
    return new AdPictureView({{}, viewSize()}, advModel->displaySource);
}

View* UQAdvModelTool::getADvHealthTipView()
{
    const qreal width = kind == AdKind::Popup ? popupFrameSize(advModel->partner()).width() : Screen::Width;
    auto* card = new UQHomeHealTipView({0, 0, width, UQHomeHealTipView::Height});
    card->setAdvertisement(advModel->displayTitle, advModel->displaySource, {card, [entry = advModel] {
                                                                                 entry->showEvent();
                                                                                 entry->commonDisplayEvent();
                                                                             }});
    return card;
}

void UQAdvModelTool::imageBtnClick()
{
    advModel->recordingByUQadvStatisticsType(AdStatistic::Click);
    if (onTap)
        onTap(AdEntryPtr(advModel));
    else if (kind != AdKind::Splash)
        advModel->jumpAdvVCNoneOpen();
}

void UQAdvModelTool::htmlTapped(const QUrl& address)
{
    if (kind == AdKind::Splash && advModel->isWebViewJump)
        return;
    advModel->url = address.toString(QUrl::FullyEncoded);
    advModel->isWebViewJump = true;
    advModel->commonClickEvent();
    imageBtnClick();
}
