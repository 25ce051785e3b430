#pragma once

#include "ads/UQAdvModelTool.h"

class UQPopAdView;

/// The pop-up advertisement and the rating prompt never both show in one run: each says here that it has
/// shown, as `shared<HomePopUps>()`.
struct HomePopUps {
    bool showPopalert = false;
    bool showPJAlert = false;
};

/// The pop-up advertisement, offered once in a run while the home page is in front.
class HomePopUpAd : public QObject {
public:
    /// Does nothing, and may be called again, while the page is not in front or the rating prompt has shown.
    void requestPopAd();
    /// Shows an advertisement that came while it could not be shown, after any other pop-up.
    void showCachePop();

    // These ask one partner directly; when it has nothing, the slot's later entries get their turn.
    void requestAdwoTool(const UQAdvModel& entry) { requestPartner(entry, {512, 768}); }
    void requestYNADTool(const UQAdvModel& entry) { requestPartner(entry, {300, 360}); }
    void layoutJGADv(const UQAdvModel& entry) { requestPartner(entry, {480, 800}); }
    void requestSMADTool(const UQAdvModel& entry) { requestPartner(entry, {300, 250}); }

    /// Whether something that is no page lies over the home page.
    std::function<bool()> isCovered = [] { return false; };

private:
    void requestPop();
    void requestPopView();
    void requestPartner(const UQAdvModel& record, QSizeF size);
    void requestNext();
    void requestSuccess(View* view, const AdEntryPtr& entry);
    void present(View* view, const AdEntry& entry);
    void closeAdvRoot(const AdEntryPtr& entry);

    bool hasAsked = false;
    QList<UQAdvModel> advModelArray;
    qsizetype curentIndex = 0;
    std::unique_ptr<UQAdvModelTool> uqAdvModelTool;
    QPointer<UQPopAdView> popAlertView;
    // What is held back.
    QPointer<View> advView;
    AdEntryPtr uqPopAdvModel;
};
