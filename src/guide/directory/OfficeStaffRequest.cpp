#include "guide/directory/OfficeStaffRequest.h"

#include "api/frame/Call.h"

using namespace api;

namespace {
constexpr int PageSize = 10;
}

void OfficeStaffRequest::getTwodeptListRequestsuccess(OnReply success, OnError failure)
{
    get(Base::Main, "treat/getTwodeptList.json").acceptingMissingCode().result(success, failure);
}

void OfficeStaffRequest::geUqdeptListRequestparentId(const QString& groupId, OnReply success, OnError failure)
{
    get(Base::Main, "treat/getUqdeptList.json", {{"parent_id", groupId}})
        .acceptingMissingCode()
        .result(success, failure);
}

void OfficeStaffRequest::getHosBySnAndCityCodeRequestcityCode(const QString& city, const QString& deptName,
                                                              OnReply success, OnError failure)
{
    get(Base::Main, "treat/getHosBySnAndCity.json",
        {{"city", city},
         {"dept_name", deptName},
         {"pageNo", 1},
         {"pageSize", PageSize},
         {"sn", Current::LastSerial}})
        .acceptingMissingCode()
        .result(success, failure);
}

void OfficeStaffRequest::getHosByCityCodeRequestcityCode(const QString& city, OnReply success,
                                                         OnError failure)
{
    get(Base::Main, "treat/getHosByCity.json", {{"city", city}})
        .acceptingMissingCode()
        .result(success, failure);
}

void OfficeStaffRequest::getDocotrsListRequestcityCode(const std::optional<QString>& city,
                                                       const std::optional<QString>& hospitalName,
                                                       const std::optional<QString>& deptName, int pageNo,
                                                       OnReply success, OnError failure)
{
    get(Base::Main, "treat/getDocotrsList.json",
        {{"city", city.value_or(DefaultCity)},
         {"hospital_name", hospitalName.value_or(AllHospitals)},
         {"dept_name", deptName.value_or(DefaultDepartment)},
         {"pageNo", pageNo},
         {"pageSize", PageSize}})
        .acceptingMissingCode()
        .result(success, failure);
}

void OfficeStaffRequest::getCommendTop30ByDeptIdRequestuqDeptId(const QString& deptId, OnReply success,
                                                                OnError failure)
{
    get(Base::Main, "treat/getCommendTop30ByDeptId.json", {{"uq_deptId", deptId}})
        .acceptingMissingCode()
        .result(success, failure);
}
