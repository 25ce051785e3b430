#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

/// A type of examinations, or a department that has some.
struct UQExamineTypeModel {
    int ID = 0;
    QString name;
    QString selectedIcon;
    QString normalIcon;

    static UQExamineTypeModel from(const QJsonValue& json);
};

/// One examination or laboratory test.
struct UQExamineProjectModel {
    int ID = 0;
    QString name;
    QString spellCode; ///< its key in the letter index
    int userId = 0;
    int typeId = 0;
    int deptId = 0;
    QString projectDescription;
    QString h5url;

    static UQExamineProjectModel from(const QJsonValue& json);
};

/// A time at which the user wants to be reminded of an examination.
struct UQExamineRemindModel {
    int ID = 0;
    int projectId = 0;
    QString name;
    QDateTime remindTime;
    bool isOpen = false;

    static UQExamineRemindModel from(const QJsonValue& json);
    /// The time as lists show it: by name for yesterday, today and tomorrow, else with its date.
    QString remindTimeString() const;
};
