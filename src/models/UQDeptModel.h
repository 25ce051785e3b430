#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

/// A department of the application's own catalogue, or a group of them.
struct UQDeptModel {
    QString dept_id;
    QString dept_name;
    QString parent_id;
    /// The one among the recommended departments that is followed unless the user chooses.
    bool isdefault = false;

    static UQDeptModel from(const QJsonValue& json);
};

/// The department that the user follows; none until one has been chosen.
std::optional<UQDeptModel> followedDepartment();
/// Stores it on this phone. Neither the server nor the pages are told.
void followDepartment(const UQDeptModel& department);
