#pragma once

#include "Common/http/RequestError.h"
#include "api/frame/Callbacks.h"
#include "guide/directory/DirectoryRecords.h"
#include "guide/filter/FilterRows.h"

#include <optional>

/// The calls of the doctor directory. The server may leave out the `code` of a reply that it grants. A city
/// is always given by its name.
namespace OfficeStaffRequest {

inline constexpr auto DefaultCity = "杭州市";
inline constexpr auto DefaultDepartment = "妇产科";
/// Stands in the place of a hospital's name, also for the server.
inline constexpr auto AllHospitals = "全市医院";

/// The groups of departments.
void getTwodeptListRequestsuccess(OnRecords<FilterRow> success, OnError failure);
void geUqdeptListRequestparentId(const QString& groupId, OnRecords<FilterRow> success, OnError failure);
/// The first page of doctors, of the hospital that the phone was last in when there is one.
void getHosBySnAndCityCodeRequestcityCode(const QString& city, const QString& deptName,
                                          OnRecord<DoctorsPage> success, OnError failure);
void getHosByCityCodeRequestcityCode(const QString& city, OnRecords<FilterRow> success, OnError failure);
/// Only an absent text takes its default; an empty one is sent as it is.
void getDocotrsListRequestcityCode(const std::optional<QString>& city,
                                   const std::optional<QString>& hospitalName,
                                   const std::optional<QString>& deptName, int pageNo,
                                   OnRecord<DoctorsPage> success, OnError failure);
void getCommendTop30ByDeptIdRequestuqDeptId(const QString& deptId,
                                            OnRecords<routes::WellReviewedHospitals::Hospital> success,
                                            OnError failure);

} // namespace OfficeStaffRequest
