#pragma once

#include "ads/AdEntry.h"
#include "platform/view/View.h"

/// Fills one advertising place: it tries the slot's entries in order until one yields something to show.
/// A tool serves one walk. Keep it for as long as its view shows, because the taps come back to it.
///
///     UQAdvModelTool tool{AdKind::InFeed};
///     tool.onSuccess = {this, [this](View* view, const AdEntryPtr&) { addSubview(view); }};
///     tool.requestByAdvId("info_banner_list", {300, 200}, {Screen::Width, 88});
class UQAdvModelTool : public QObject {
public:
    explicit UQAdvModelTool(AdKind kind) : kind(kind) {}
    ~UQAdvModelTool() override;

    /// Loads the slot's entries first; when that fails, nothing is called.
    void requestByAdvId(const QString& slotId, QSizeF advSize, QSizeF dispSize);
    /// `advSize` is asked of the partners and `dispSize` given to the view, unless a partner has its own.
    void requestByAdvModelArray(const QList<UQAdvModel>& records, QSizeF advSize, QSizeF dispSize);

    /// The view is ready, for the host to add now or later. One that is never added goes with the tool.
    Callback<View*, const AdEntryPtr&> onSuccess;
    /// The user tapped the view, and the click is counted. The host opens the target; when this is not set,
    /// the landing page opens, except on the splash screen.
    Callback<const AdEntryPtr&> onTap;
    /// The walk ended at the advertising network's splash, which the host shows. Unset, that is skipped.
    Callback<const AdEntryPtr&> onNetworkSplash;
    /// Every entry has been tried in vain.
    Action onNoAd;

    const AdKind kind;

private:
    void requestNext();
    void layoutBiaduADv();
    void layoutUQADv();
    void layoutPartnerAdView();
    View* makeWebAdView();
    View* makePictureView();
    View* getADvHealthTipView();
    QSizeF viewSize() const;
    void deliver(View* view);

    void imageBtnClick();
    void htmlTapped(const QUrl& address);

    QList<UQAdvModel> untried;
    AdEntryPtr advModel;
    QSizeF wantedSize;
    QSizeF displaySize;
    QPointer<View> adView;
    bool hasTriedNetwork = false;
};
