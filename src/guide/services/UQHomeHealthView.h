/// The services panel of the hospital whose Wi-Fi the phone is on.
#pragma once

#include "models/UQServiceModel.h"
#include "platform/view/View.h"

/// The services of the hospital whose Wi-Fi the phone is on, in up to two rows of icons. It is as high as
/// its rows, and hidden without any.
class UQHomeHealthView : public View {
public:
    /// Asks for the services at once.
    explicit UQHomeHealthView(const Frame& frame);

    void request();
    /// Fills the panel from the services reply that is kept on the phone, when there is one.
    void initArrayData();
    /// Opens the hospital's own site, when it has one.
    void jumpgw();
    /// Hands the picture and the address of the hospital's site to the host, with the hospital's name.
    void setWgwImageUrl(const QString& imageUrl, const QString& h5Url) { onSite(imageUrl, h5Url, titleName); }

    Callback<const QString&> onHospitalName;
    Callback<qreal> onLayoutHeight;
    Callback<const QString& /*picture*/, const QString& /*address*/, const QString& /*name*/> onSite;

private:
    void fill(const HospitalServices& services, const QString& level);
    void reloadData(const QList<UQHomeFindHealthModel>& groups);
    void addRow(const UQHomeFindHealthModel& group, qreal top);

    QString jump_url;
    QString titleName;
};
