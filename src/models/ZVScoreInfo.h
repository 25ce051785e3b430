#pragma once

#include <QJsonValue>
#include <QString>

/// One entry of the user's points ledger: a reward (type "A") or an exchange (type "B").
struct ZVScoreInfo {
    QString productID;
    QString modify_time;
    QString score_type;
    QString source_id;
    QString source_name;
    QString source_img;
    bool is_used = false;
    /// Signed: an exchange carries a leading "-".
    QString score;
    QString source_type;
    QString source_type_desc;
    /// The row's title: "兑换" and the item for an exchange, else what the points were for.
    QString disp_source_name;

    static ZVScoreInfo from(const QJsonValue& json);
};
