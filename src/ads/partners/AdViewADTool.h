#pragma once

#include "ads/partners/PartnerAd.h"
#include "ads/partners/PartnerCall.h"

struct AdViewADNativeModelImage {
    QString url;

    static AdViewADNativeModelImage from(const QJsonValue& json);
};

struct AdViewADNativeModel {
    QString title;
    QList<AdViewADNativeModelImage> images;
};

struct AdViewADModelItem {
    enum class Form { Picture, Html, Native, Unsupported };

    Form form = Form::Unsupported;
    QString xs;      ///< the HTML
    QStringList api; ///< the pictures
    AdViewADNativeModel native;
    QString landingAddress;
    QList<Tracking::Delayed> es; ///< display tracking
    QStringList ec;              ///< click tracking

    static AdViewADModelItem from(const QJsonValue& json);
};

struct AdViewADModel : PartnerAd {
    explicit AdViewADModel(const QJsonValue& reply);

    void displayEvent() const override;
    void clickEvent() const override;

    bool isServed;
    int co; ///< how many advertisements were served
    QList<AdViewADModelItem> ad;
};

/// Settings: partners/adview, keys/adview_app_id and keys/adview_secret.
namespace AdViewADTool {

/// A success holds at least one advertisement, and has become the entry's `advmodel`.
void requestWithAdvModel(const AdEntryPtr& entry, AdKind kind, QSizeF size,
                         Callback<const AdViewADModel&> success, OnAdMiss failure);

/// The exchange's placement code.
int getAdvValue(AdKind kind);
QString checkCarrier();

} // namespace AdViewADTool
