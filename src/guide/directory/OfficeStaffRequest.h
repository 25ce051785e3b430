#pragma once

#include "Common/http/RequestError.h"

#include <optional>

/// The calls of the doctor directory. Success receives `result`; the server may leave out the `code` of a
/// reply that it grants. A city is always given by its name.
namespace OfficeStaffRequest {

inline constexpr auto DefaultCity = "杭州市";
inline constexpr auto DefaultDepartment = "妇产科";
/// Stands in the place of a hospital's name, also for the server.
inline constexpr auto AllHospitals = "全市医院";

void getTwodeptListRequestsuccess(OnReply success, OnError failure);
void geUqdeptListRequestparentId(const QString& groupId, OnReply success, OnError failure);
/// The first page of doctors, of the hospital that the phone was last in when there is one.
void getHosBySnAndCityCodeRequestcityCode(const QString& city, const QString& deptName, OnReply success,
                                          OnError failure);
void getHosByCityCodeRequestcityCode(const QString& city, OnReply success, OnError failure);
/// Only an absent text takes its default; an empty one is sent as it is.
void getDocotrsListRequestcityCode(const std::optional<QString>& city,
                                   const std::optional<QString>& hospitalName,
                                   const std::optional<QString>& deptName, int pageNo, OnReply success,
                                   OnError failure);
void getCommendTop30ByDeptIdRequestuqDeptId(const QString& deptId, OnReply success, OnError failure);

} // namespace OfficeStaffRequest
