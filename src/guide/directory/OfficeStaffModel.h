#pragma once

#include <QString>

#include <optional>

struct UQDeptModel;

/// The group of the catalogue that stands for no department in particular.
inline constexpr auto AnyDepartment = "科室不限";

/// The doctor directory's choice of city, department and hospital. Empty texts are not chosen.
struct OfficeStaffModel {
    QString cityName;
    QString cityCode;
    QString provName;
    QString provCode;
    QString parentDeptId;
    QString parentDeptName;
    QString deptId;
    QString deptName;
    QString hospitalName;
    QString stationId;
    /// What a well-reviewed hospital calls the department; it is asked for in place of deptName, even when
    /// empty, and is not saved.
    std::optional<QString> goodDeptName;

    /// The choice of the last visit that made one.
    static OfficeStaffModel saved();
    void save() const;

    /// Takes the department that the user follows, or else the default one.
    void startWith(const std::optional<UQDeptModel>& followed);
    QString departmentToAsk() const { return goodDeptName.value_or(deptName); }
};
