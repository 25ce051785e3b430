#pragma once

#include "ads/partners/PartnerAd.h"
#include "ads/partners/PartnerCall.h"

struct ApplyADItemModel {
    enum Creative { Picture = 2, Html = 4 };

    int admt = 0; ///< the creative type
    QString adm;  ///< the picture's address
    QString adhtml;
    QString url;
    QString displaytitle;
    QStringList imgtracking;
    QStringList thclkurl;

    static ApplyADItemModel from(const QJsonValue& json);
};

struct ApplyADModel : PartnerAd {
    explicit ApplyADModel(const QJsonValue& reply);

    void displayEvent() const override;
    void clickEvent() const override;

    bool isSuccess;
    qint64 adNum;
    QList<ApplyADItemModel> ads;
};

/// The operator's own advertisement server, which is asked like any partner.
namespace ApplyADTool {

/// On success the entry's display fields are filled.
void requestWithAdvModel(const AdEntryPtr& entry, AdKind kind, QSizeF size,
                         Callback<const ApplyADModel&> success, OnAdMiss failure);

QString getTypeStrBytype(AdKind kind);
QString getconnect();
int getCarrier();

} // namespace ApplyADTool
