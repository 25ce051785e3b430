#pragma once

#include "models/UQHealthHomeModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

/// One booking of the user.
struct UQSubcribeInfoModel {
    QString hosName;
    QString departName;
    QString registerType;
    QString subStatus; ///< "1" to "10"
    QString visitNo;
    QString visitTime;
    QString visitCost;
    QString patientName;
    QString ReservationId;
    QString getNoPasswd; ///< the pick-up code
    QString visitAddress;
    QString cerID; ///< identity card number
    QString phone;
    QString visitType; ///< "1": first visit
    QString canCancel; ///< "1": yes
    QString isRead;    ///< "1": has a change that the user has not seen
    QString deptCode;
    QString docCode;
    QString canReview; ///< "0": no
    QString docName;
    QString detail_url; ///< when set, opened in place of the detail page
    QString hospital_comment_url;
    QString activity_img_url;
    int activity_url_type = 0; ///< 0: the banner cannot be tapped
    QString activity_h5_url;
    QList<UQHealthHomeModel> healthZXList;

    static UQSubcribeInfoModel from(const QJsonValue& json);
};
