#pragma once

#include "ads/partners/PartnerAd.h"
#include "ads/partners/PartnerCall.h"

struct AdwoModelFeedsItem {
    QString img;
    QString txt;
};

struct AdwoModelItem {
    QString actiontype; ///< "1" opens the target inside the application, "3" outside it
    QString target;
    AdwoModelFeedsItem feeds;
    QStringList showbeacons;
    QStringList beacons; ///< click tracking

    static AdwoModelItem from(const QJsonValue& json);
};

struct AdwoModel : PartnerAd {
    enum Result { Served = 1, NoAd = -31 };

    explicit AdwoModel(const QJsonValue& reply);

    void displayEvent() const override;
    void clickEvent() const override;
    std::optional<AdLanding> landing(bool isShareable) const override;
    /// Opens the target; false when nothing opens.
    bool jump(bool needHideShare) const { return landing(!needHideShare)->open(); }

    int resultcode;
    AdwoModelItem ad;
};

/// Setting: partners/adwo, with the network's port (usually 18080).
namespace AdwoTool {

void requestWithAdvModel(const AdEntryPtr& entry, AdKind kind, QSizeF size,
                         Callback<const AdwoModel&> success, OnAdMiss failure);

} // namespace AdwoTool
