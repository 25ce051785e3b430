#pragma once

#include "sandbox/server/Request.h"

#include <optional>

/// The cities, hospitals, departments and doctors from which every feature serves its lists.
namespace sandbox::directory {

struct City {
    QString code;
    QString name;
    QString provinceCode;
    QString provinceName;
};

struct Hospital {
    QString id; ///< the station id
    QString name;
    QString level; ///< "三级甲等", "三级乙等" or "二级甲等"
    City city;
    QString address;
    QString phone;
    QString logo;
    /// Takes bookings on a web page of its own.
    bool booksOnWeb = false;
};

/// A department of the catalogue. Every hospital has them all.
struct Speciality {
    QString id;
    QString name;
    QString groupId;
    QString groupName;
    QStringList treats;
};

struct Department {
    QString code;
    Hospital hospital;
    Speciality speciality;
};

struct Doctor {
    QString code;
    Department department;
    /// The place in the department's list, from 0.
    int rank = 0;
    QString name;
    QString post;
    QString photo;
    QString skill;
    QString description;
    /// The days of the surgery, Monday being 1.
    QList<int> weekdays;
    bool worksMornings = true;

    /// "周一、周三、周五 上午"
    QString visitingTime() const;
};

/// Objects with `code`, `name` and `city_list`, whose cities have `code` and `name`.
QJsonArray provinces(const Request& request);
QList<City> cities(const Request& request);
/// "杭州" finds "杭州市" too.
std::optional<City> cityNamed(const Request& request, const QString& name);

/// The first is the hospital whose Wi-Fi a simulated device is on.
QList<Hospital> hospitals(const Request& request);
QList<Hospital> hospitalsIn(const Request& request, const QString& cityCode);
std::optional<Hospital> hospitalWithId(const Request& request, const QString& id);

/// In the order of their groups.
QList<Speciality> specialities(const Request& request);
Department departmentOf(const Hospital& hospital, const Speciality& speciality);
std::optional<Department> departmentWithCode(const Request& request, const QString& code);

/// Always the same doctors: 14 in the first department of a group, 4 to 8 in the others.
QList<Doctor> doctorsOf(const Request& request, const Department& department);
std::optional<Doctor> doctorWithCode(const Request& request, const QString& code);

} // namespace sandbox::directory
