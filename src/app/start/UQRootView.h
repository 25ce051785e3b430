/// The launch screen.
#pragma once

#include "ads/UQAdvModelTool.h"

/// The launch screen: an advertisement over our banner, for four seconds at most. Its owner removes it.
class UQRootView : public View {
public:
    UQRootView(const Frame& frame, const QList<UQAdvModel>& advModelArray);

    // One of these runs, once.
    /// Skipped, timed out or failed, or the advertising network has taken over.
    Action onClose;
    Callback<const AdEntryPtr&> onBootClick;

    /// Our splash place at the advertising network.
    static QString splashPlaceId();

    bool handleEscape() override;

private:
    void addSkipButton();
    void showAdvertisement(View* view);
    void layoutBiaduADv(const AdEntryPtr& entry);
    /// False when the screen has ended already.
    bool end();
    void closeRoot();
    void bootClick(const AdEntryPtr& entry);

    UQAdvModelTool tool{AdKind::Splash};
    Timer countdown;
    bool hasEnded = false;
};
