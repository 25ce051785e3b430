#include "ads/partners/FillEntry.h"

#include "ads/partners/AdViewADTool.h"
#include "ads/partners/AdwoTool.h"
#include "ads/partners/ApplyADTool.h"
#include "ads/partners/JGADTool.h"
#include "ads/partners/MutualADTool.h"
#include "ads/partners/SMADTool.h"
#include "ads/partners/SouMiADTool.h"
#include "ads/partners/YNADTool.h"
#include "platform/core/Runtime.h"

namespace {

void setHtml(AdEntry& entry, const QString& html)
{
    entry.uqadvDisplayType = AdEntry::DisplayType::Html;
    entry.displayHtml = html;
}

void setPicture(AdEntry& entry, const QString& picture, const QString& title = {})
{
    entry.uqadvDisplayType = AdEntry::DisplayType::Picture;
    entry.displaySource = picture;
    entry.displayTitle = title;
}

// Each of these takes an answer into the entry, and says whether it is one to show.

bool take(AdEntry& entry, const SMADModel& answer)
{
    setPicture(entry, answer.getIconUrl(), answer.ads.value(0).title);
    return answer.isServed() && !entry.displaySource.isEmpty();
}

bool take(AdEntry& entry, const JGADModel& answer)
{
    const JGADItemModel& ad = answer.ads.first();
    if (entry.advDisplayModelType == AdKind::InFeed)
        setPicture(entry, ad.imgurl, ad.displaytitle);
    else
        setHtml(entry, ad.adm);
    return entry.advDisplayModelType != AdKind::Banner;
}

bool take(AdEntry& entry, const YNADModel& answer)
{
    setPicture(entry, answer.imgSrc);
    entry.url = answer.clcUrl;
    return !answer.imgSrc.isEmpty();
}

bool take(AdEntry& entry, const AdwoModel& answer)
{
    setPicture(entry, answer.ad.feeds.img, answer.ad.feeds.txt);
    entry.url = answer.ad.target;
    return true;
}

bool take(AdEntry& entry, const AdViewADModel& answer)
{
    const AdViewADModelItem& ad = answer.ad.first();
    switch (ad.form) {
    case AdViewADModelItem::Form::Html:
        setHtml(entry, ad.xs);
        return true;
    case AdViewADModelItem::Form::Picture:
        setPicture(entry, ad.api.value(0));
        break;
    case AdViewADModelItem::Form::Native:
        setPicture(entry, ad.native.images.value(0).url, ad.native.title);
        break;
    case AdViewADModelItem::Form::Unsupported:
        return false;
    }
    entry.url = ad.landingAddress;
    return !entry.displaySource.isEmpty() && !entry.url.isEmpty();
}

bool take(AdEntry&, const ApplyADModel& answer)
{
    return answer.adNum > 0;
}

/// The other clients fill the entry themselves.
bool take(AdEntry&, const PartnerAd&)
{
    return true;
}

/// An advertisement that would be a blank view is not one, whatever its partner says.
bool hasContent(const AdEntry& entry)
{
    if (entry.uqadvDisplayType == AdEntry::DisplayType::Html)
        return !entry.displayHtml.isEmpty();
    return !entry.displaySource.isEmpty()
           || (entry.advDisplayModelType == AdKind::InFeed && !entry.displayTitle.isEmpty());
}

} // namespace

void fillEntry(const AdEntryPtr& entry, QSizeF size, const Action& filled, const Action& empty)
{
    const AdKind kind = entry->advDisplayModelType;
    const auto answered = [=]<class Answer>(const Answer& answer) {
        entry->advmodel = std::make_shared<Answer>(answer);
        (take(*entry, answer) && hasContent(*entry) ? filled : empty)();
    };
    const OnAdMiss missed{appLifetime(), empty};

    switch (entry->partner()) {
    case AdPartner::SM:
        return SMADTool::rquestAdvByadvModel(entry, size, {appLifetime(), answered}, missed);
    case AdPartner::JG:
        return JGADTool::requestByadid(entry->ad_seat_id, size, JGADTool::adTypeOf(kind),
                                       {appLifetime(), answered},
                                       {appLifetime(), [=](AdStatistic reason) {
                                            PartnerCall{entry, missed}.miss(reason);
                                        }});
    case AdPartner::YN: {
        const auto placement = kind == AdKind::Popup ? YNADTool::Placement::Popup : YNADTool::Placement::Full;
        return YNADTool::rquestYNAdvByadvModel(entry, placement, size, {appLifetime(), answered}, missed);
    }
    case AdPartner::Adwo:
        return AdwoTool::requestWithAdvModel(entry, kind, size, {appLifetime(), answered}, missed);
    case AdPartner::AdView:
        return AdViewADTool::requestWithAdvModel(entry, kind, size, {appLifetime(), answered}, missed);
    case AdPartner::SouMi:
        return SouMiADTool::requestWithAdvModel(entry, kind, size, {appLifetime(), answered}, missed);
    case AdPartner::Mutual:
        return MutualADTool::requestWithAdvModel(entry, size, {appLifetime(), answered}, missed);
    case AdPartner::OwnServer:
        return ApplyADTool::requestWithAdvModel(entry, kind, size, {appLifetime(), answered}, missed);
    default:
        return empty();
    }
}
