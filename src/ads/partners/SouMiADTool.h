#pragma once

#include "ads/partners/PartnerAd.h"
#include "ads/partners/PartnerCall.h"

struct SouMiADNative_material {
    QString Title;
    QString Image_url;
    QString Click_url;
    QStringList Impression_log_url;
    QStringList Click_monitor_url;

    static SouMiADNative_material from(const QJsonValue& json);
};

struct SouMiADModelItem {
    bool isHtml = false;
    QString Html_snippet;
    std::optional<SouMiADNative_material> native;

    static SouMiADModelItem from(const QJsonValue& json);
};

struct SouMiADModel : PartnerAd {
    explicit SouMiADModel(const QJsonValue& reply);

    void displayEvent() const override;
    void clickEvent() const override;

    bool Success;
    QList<SouMiADModelItem> Ads;
};

/// Setting: partners/soumi.
namespace SouMiADTool {

/// On success the entry's display fields and its `advmodel` are filled.
void requestWithAdvModel(const AdEntryPtr& entry, AdKind kind, QSizeF size,
                         Callback<const SouMiADModel&> success, OnAdMiss failure);

int adslottype(AdKind kind);
QString getconnecttype();

} // namespace SouMiADTool
