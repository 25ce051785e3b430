#pragma once

#include <QJsonValue>
#include <QString>

/// What a patient has said of a doctor.
struct UQReviewDoctorModel {
    QString reviewId;
    QString reviewLevel; ///< "1" to "5"
    QString reviewContent;
    QString reviewDate;
    QString reviewName;
    QString reviewIsVisitDate; ///< days between the visit and the review

    static UQReviewDoctorModel from(const QJsonValue& json);
};
