#pragma once

#include "ads/partners/PartnerAd.h"
#include "ads/partners/PartnerCall.h"

struct SMADItemModel {
    QString title;
    QString desc;
    QString src;  ///< the main picture
    QString icon; ///< the small one
    QString link;
    QList<Tracking::Delayed> displayreport;
    QStringList clickreport;

    static SMADItemModel from(const QJsonValue& json);
};

struct SMADModel : PartnerAd {
    explicit SMADModel(const QJsonValue& reply);

    bool isServed() const { return code == "0"; }
    QString getImageUrl() const { return ads.value(0).src; }
    QString getIconUrl() const { return ads.value(0).icon; }

    void displayEvent() const override;
    void clickEvent() const override;
    std::optional<AdLanding> landing(bool isShareable) const override;

    QString code;
    QList<SMADItemModel> ads;
};

/// Settings: partners/sm, keys/sm_app_id and keys/sm_secret.
namespace SMADTool {

/// Every reply is a success and becomes the entry's `advmodel`, a refusal too: the caller reads its code.
void rquestAdvByadvModel(const AdEntryPtr& entry, QSizeF size, Callback<const SMADModel&> success,
                         OnAdMiss failure);

QString checkCarrier();

} // namespace SMADTool
