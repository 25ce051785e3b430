#pragma once

#include "ads/AdLanding.h"
#include "ads/AdTypes.h"
#include "models/UQAdvModel.h"

#include <memory>

class AdEntry;
class PartnerAd;
class View;

using AdEntryPtr = std::shared_ptr<AdEntry>;

/// A slot entry in use: it knows how its advertisement is counted and opened. Displays and clicks count
/// once for each AdEntry, so keep it for as long as the advertisement shows.
///
///     AdEntry({.type = "9"}).jumpVC();    // any item with a route type opens this way
class AdEntry : public UQAdvModel {
public:
    explicit AdEntry(const UQAdvModel& record = {}) : UQAdvModel(record) {}

    static AdEntryPtr make(const UQAdvModel& record) { return std::make_shared<AdEntry>(record); }

    void saveDataByKey(const QString& key) const;
    /// Null when the local data cache has no such entry.
    static AdEntryPtr getAdvModelByKey(const QString& key);

    AdPartner partner() const;

    /// Pings show_url, once.
    void showEvent();
    /// Pings click_url, every time.
    void clickEvent() const;
    /// The partner's own reports, once each.
    void commonDisplayEvent();
    void commonClickEvent();
    /// The operator's log: a display and a click once each, anything else every time.
    void recordingByUQadvStatisticsType(AdStatistic statistic);
    void loadBaiduAdvFialse() { recordingByUQadvStatisticsType(AdStatistic::LoadFailed); }

    /// Marks the view as an advertisement.
    void showAdIcon(View& view) const;

    /// Reports the click to the partner and opens the landing page.
    void jumpAdvVCNoneOpen();
    /// Counts the click and opens what the route `type` names.
    void jumpVC();
    /// Where a tap on the splash screen leads.
    AdLanding splashLanding() const;

    /// The partner's answer, once there is one.
    std::shared_ptr<const PartnerAd> advmodel;
    AdKind advDisplayModelType = AdKind::Banner;
    /// The impression has been reported.
    bool requestDisplay = false;
    /// The tap came from inside an HTML advertisement, and `url` is the address that it asked for.
    bool isWebViewJump = false;

    enum class DisplayType { Picture, Html };
    DisplayType uqadvDisplayType = DisplayType::Picture;
    QString displaySource; ///< the picture's address
    QString displayTitle;
    QString displayHtml;

private:
    void runrecordingByUQadvStatisticsType(AdStatistic statistic) const;
    /// The partner's answer, when it is one that the entry reports to.
    const PartnerAd* reportedAd() const;
    std::optional<AdLanding> partnerLanding() const;

    bool displayLogged = false;
    bool clickLogged = false;
    bool displayReported = false;
    bool clickReported = false;
};
