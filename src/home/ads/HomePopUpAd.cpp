#include "home/ads/HomePopUpAd.h"

#include "ads/AdSizes.h"
#include "ads/partners/FillEntry.h"
#include "ads/views/AdPictureView.h"
#include "ads/views/HtmlAdView.h"
#include "ads/views/UQPopAdView.h"
#include "api/AdSlotCalls.h"
#include "api/frame/MacLookup.h"
#include "platform/controls/PopupTurn.h"
#include "services/PageJumps.h"

namespace {

constexpr QSizeF AdSize{512, 768};
constexpr QSizeF DisplaySize{256, 384};

View* makePartnerView(const AdEntryPtr& entry, const Action& tapped)
{
    const Frame frame{{}, displayedAdSize(entry->partner(), AdKind::Popup, DisplaySize)};
    if (entry->uqadvDisplayType == AdEntry::DisplayType::Picture) {
        auto* view = new AdPictureView(frame, entry->displaySource);
        view->setOnTap(tapped);
        return view;
    }
    const auto linkTapped = [entry, tapped](const QUrl& address) {
        entry->url = address.toString(QUrl::FullyEncoded);
        entry->isWebViewJump = true;
        tapped();
    };
    return new HtmlAdView(frame, entry->displayHtml, {appLifetime(), linkTapped});
}

} // namespace

void HomePopUpAd::requestPopAd()
{
    if (!PublicConfig::cureentIsHomeVC() || shared<HomePopUps>().showPJAlert || std::exchange(hasAsked, true))
        return;
    api::startGetMacRequestExt({this, &HomePopUpAd::requestPop});
}

void HomePopUpAd::requestPop()
{
    const auto loaded = [this](const QList<UQAdvModel>& entries) {
        advModelArray = entries;
        curentIndex = 0;
        requestPopView();
    };
    UQHTTPRequest::getUQDAdvId("quorin_pop", {this, loaded}, {});
}

void HomePopUpAd::requestPopView()
{
    uqAdvModelTool = std::make_unique<UQAdvModelTool>(AdKind::Popup);
    uqAdvModelTool->onSuccess = {this, &HomePopUpAd::requestSuccess};
    uqAdvModelTool->onTap = {this, &HomePopUpAd::closeAdvRoot};
    uqAdvModelTool->requestByAdvModelArray(advModelArray.mid(curentIndex), AdSize, DisplaySize);
}

void HomePopUpAd::requestSuccess(View* view, const AdEntryPtr& entry)
{
    advView = view;
    uqPopAdvModel = entry;
    if (!isCovered())
        showCachePop();
}

void HomePopUpAd::showCachePop()
{
    afterOtherPopups({this, [this] {
                          if (uqPopAdvModel && advView && PublicConfig::cureentIsHomeVC())
                              present(advView, *std::exchange(uqPopAdvModel, nullptr));
                      }});
}

void HomePopUpAd::present(View* view, const AdEntry& entry)
{
    popAlertView = new UQPopAdView(entry, view);
    popAlertView->present();
    shared<HomePopUps>().showPopalert = true;
}

void HomePopUpAd::closeAdvRoot(const AdEntryPtr& entry)
{
    if (popAlertView)
        popAlertView->dismiss(false);
    entry->jumpAdvVCNoneOpen();
}

void HomePopUpAd::requestPartner(const UQAdvModel& record, QSizeF size)
{
    const AdEntryPtr entry = AdEntry::make(record);
    entry->advDisplayModelType = AdKind::Popup;
    const auto filled = [this, entry] {
        if (!PublicConfig::cureentIsHomeVC()) {
            if (entry->partner() == AdPartner::Adwo)
                requestNext();
            return;
        }
        View* view = makePartnerView(entry, {this, [this, entry] { closeAdvRoot(entry); }});
        entry->showAdIcon(*view);
        present(view, *entry);
    };
    fillEntry(entry, size, {this, filled}, {this, &HomePopUpAd::requestNext});
}

void HomePopUpAd::requestNext()
{
    ++curentIndex;
    requestPopView();
}
