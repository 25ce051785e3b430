#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

/// One entry of an advertising slot, as the server sends it.
struct UQAdvModel {
    bool showad = false;
    QString ad_type; ///< the partner that fills the entry; "0" is the operator itself
    QString Id;
    QString pic;
    QString type;   ///< where a tap leads
    QString type_2; ///< which community screen, for type "6"
    QString url_native_id;
    QString url;
    QString withclose;
    QJsonObject ad_info;
    QString show_url;  ///< impression ping
    QString click_url; ///< click ping
    QString ad_seat_id;
    QString ad_vert_id;
    QString position_id;
    bool is_share = false;

    static UQAdvModel from(const QJsonValue& json);
    /// The entries of a slot; the operator's own take the given seat.
    static QList<UQAdvModel> slotFrom(const QJsonValue& list, const QString& ownSeatId);

    /// The form kept in the local data cache. It leaves out withclose and is_share; ad_info is not read back.
    QJsonObject toArchive() const;
    static UQAdvModel fromArchive(const QJsonValue& archive);

    bool isOwn() const { return ad_type == "0"; }
    /// Whether a page that draws advertisements by itself can and may show this one.
    bool needShow() const;
};
