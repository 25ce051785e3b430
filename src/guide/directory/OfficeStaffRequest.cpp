#include "guide/directory/OfficeStaffRequest.h"

#include "api/frame/Call.h"

using namespace api;

namespace {

constexpr int PageSize = 10;

} // namespace

void OfficeStaffRequest::getTwodeptListRequestsuccess(OnRecords<FilterRow> success, OnError failure)
{
    get(Read, Base::Main, "treat/getTwodeptList.json")
        .acceptingMissingCode()
        .read(departmentRowsFrom, success, failure);
}

void OfficeStaffRequest::geUqdeptListRequestparentId(const QString& groupId, OnRecords<FilterRow> success,
                                                     OnError failure)
{
    get(Read, Base::Main, "treat/getUqdeptList.json", {{"parent_id", groupId}})
        .acceptingMissingCode()
        .read(departmentRowsFrom, success, failure);
}

void OfficeStaffRequest::getHosBySnAndCityCodeRequestcityCode(const QString& city, const QString& deptName,
                                                              OnRecord<DoctorsPage> success, OnError failure)
{
    get(Read, Base::Main, "treat/getHosBySnAndCity.json",
        {{"city", city},
         {"dept_name", deptName},
         {"pageNo", 1},
         {"pageSize", PageSize},
         {"sn", Current::LastSerial}})
        .acceptingMissingCode()
        .record(success, failure);
}

void OfficeStaffRequest::getHosByCityCodeRequestcityCode(const QString& city, OnRecords<FilterRow> success,
                                                         OnError failure)
{
    get(Read, Base::Main, "treat/getHosByCity.json", {{"city", city}})
        .acceptingMissingCode()
        .read(hospitalRowsFrom, success, failure);
}

void OfficeStaffRequest::getDocotrsListRequestcityCode(const std::optional<QString>& city,
                                                       const std::optional<QString>& hospitalName,
                                                       const std::optional<QString>& deptName, int pageNo,
                                                       OnRecord<DoctorsPage> success, OnError failure)
{
    get(Read, Base::Main, "treat/getDocotrsList.json",
        {{"city", city.value_or(DefaultCity)},
         {"hospital_name", hospitalName.value_or(AllHospitals)},
         {"dept_name", deptName.value_or(DefaultDepartment)},
         {"pageNo", pageNo},
         {"pageSize", PageSize}})
        .acceptingMissingCode()
        .record(success, failure);
}

void OfficeStaffRequest::getCommendTop30ByDeptIdRequestuqDeptId(
    const QString& deptId, OnRecords<routes::WellReviewedHospitals::Hospital> success, OnError failure)
{
    get(Read, Base::Main, "treat/getCommendTop30ByDeptId.json", {{"uq_deptId", deptId}})
        .acceptingMissingCode()
        .read(wellReviewedHospitalsFrom, success, failure);
}
