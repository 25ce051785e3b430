#pragma once

#include "ads/partners/PartnerAd.h"
#include "ads/partners/PartnerCall.h"

/// The first advertisement of a reply.
struct MutualADModel : PartnerAd {
    explicit MutualADModel(const QJsonValue& ad);

    void displayEvent() const override;
    void clickEvent() const override;

    QString title;
    QString src;
    QString url;
    QList<Tracking::Delayed> imp;
    QStringList clk;
};

/// In-feed advertisements only. Setting: partners/mutual.
namespace MutualADTool {

/// On success the entry's display fields and its `advmodel` are filled.
void requestWithAdvModel(const AdEntryPtr& entry, QSizeF size, Callback<const MutualADModel&> success,
                         OnAdMiss failure);

int getMobileOt();

} // namespace MutualADTool
