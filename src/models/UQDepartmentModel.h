#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// A hospital's department that takes bookings.
struct UQDepartmentModel {
    QString Title;
    QString DepartMentId;

    static UQDepartmentModel from(const QJsonValue& json);
};

/// A group of departments.
struct UQDepartmentParentModel {
    QString ParentDepartName;
    QList<UQDepartmentModel> childList;

    static UQDepartmentParentModel from(const QJsonValue& json);
};
