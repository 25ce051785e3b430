#pragma once

#include "ads/partners/PartnerAd.h"
#include "ads/partners/PartnerCall.h"

struct JGADItemModel {
    QString adm; ///< the advertisement as HTML
    QString displaytitle;
    QString imgurl;
    QString clickurl;
    QStringList imgtracking;
    QStringList thclkurl;

    static JGADItemModel from(const QJsonValue& json);
};

struct JGADModel : PartnerAd {
    explicit JGADModel(const QJsonValue& reply);

    void displayEvent() const override;
    void clickEvent() const override;
    std::optional<AdLanding> landing(bool isShareable) const override;

    /// Empty unless the return code says that some were served.
    QList<JGADItemModel> ads;
};

/// Setting: partners/jg.
namespace JGADTool {

/// A success holds at least one advertisement. Logging a miss is the caller's business.
void requestByadid(const QString& seatId, QSizeF size, const QString& adType,
                   Callback<const JGADModel&> success, OnAdMiss failure);

QString adTypeOf(AdKind kind);

} // namespace JGADTool
