#pragma once

#include "ads/partners/PartnerAd.h"
#include "ads/partners/PartnerCall.h"

struct YNADModel : PartnerAd {
    explicit YNADModel(const QJsonValue& json);

    void displayEvent() const override;
    /// Draws the partner's own badge and logo in the view's bottom right corner.
    void setImageBy(View& view) const;

    QString clcUrl;    ///< the landing address
    QString noticeUrl; ///< display tracking
    QString imgSrc;
    QString adLogo;
    QString adText; ///< the badge's picture
};

/// Settings: partners/yn, and keys/yn_key, under which the query is encrypted.
namespace YNADTool {

enum class Placement { Full, Popup, Banner };

void rquestYNAdvByadvModel(const AdEntryPtr& entry, Placement placement, QSizeF size,
                           Callback<const YNADModel&> success, OnAdMiss failure);

QString getCt();
int getMobileOt();

} // namespace YNADTool
