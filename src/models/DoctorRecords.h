#pragma once

#include <QJsonValue>
#include <QString>

/// A doctor in a department's list.
struct UQDepartmentDoctorModel {
    QString DoctorId;
    QString DoctorName;
    QString DoctorPhoto;
    QString DoctorPost;
    QString DocStatus; ///< "2": has open slots
    QString DoctorSkilled;
    QString visitTime;
    QString DepartMentId;

    static UQDepartmentDoctorModel from(const QJsonValue& json);
};

/// A doctor's profile.
struct UQGHDoctorDesModel {
    QString Name;
    QString ImgUrl;
    QString HosName;
    QString Department;
    QString Skill;
    QString Post;
    QString Description;

    static UQGHDoctorDesModel from(const QJsonValue& json);
};

/// How many reviews a doctor has at one level.
struct UQReviewLevelCountModel {
    QString reviewCount;
    QString reviewLevel;

    static UQReviewLevelCountModel from(const QJsonValue& json);
};
