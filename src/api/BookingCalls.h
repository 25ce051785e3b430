#pragma once

#include "api/frame/Callbacks.h"

// Registration booking and doctors' reviews. An OnReply here receives the whole reply, granted or not.

namespace HTTPRequest {

void GH_hosDepartmentList(const QString& stationId, OnReply success, OnError failure);
void GH_depDoctorList(const QString& deptCode, int pageNo, int pageSize, OnReply success, OnError failure);
void GH_doctorDescription(const QString& deptCode, const QString& docCode, OnReply success, OnError failure);
/// The doctor's bookable slots.
void GH_registerSubcribeTimeList(const QString& deptCode, const QString& docCode, OnReply success,
                                 OnError failure);
/// Books a slot. The visit type is "1" for a first visit and "2" for a return.
void GH_confirmSubcribe(const QString& haoCode, const QString& patientId, const QString& visitType,
                        OnReply success, OnError failure);
void GH_mySubcribeList(int pageNo, int pageSize, OnReply success, OnError failure);
/// `fromList` is "1" when opened from the list of bookings, "0" right after booking.
void GH_subcribeDetail(const QString& bookingId, const QString& fromList, OnReply success, OnError failure);
void GH_cancelSubcribe(const QString& bookingId, OnReply success, OnError failure);
void getWaitVisitCount(OnReply success, OnError failure);
void getGHprovCityList(OnList success, OnError failure);

void reviewDoctorList(const QString& deptCode, const QString& docCode, int pageNo, int pageSize,
                      OnReply success, OnError failure);
void reviewDoctorLevelAndCount(const QString& deptCode, const QString& docCode, OnReply success,
                               OnError failure);
void reviewDoctor(const QString& bookingId, const QString& content, const QString& anonymous,
                  const QString& level, OnReply success, OnError failure);

} // namespace HTTPRequest

namespace UQHTTPRequest {

void getGHHospitallistByprov_code(const QString& provinceCode, const QString& cityCode, const QString& sort,
                                  const QString& level, int pageSize, int pageNo, OnList success,
                                  OnError failure);
/// Success receives `result` whatever its type: it is a text when the user is in no hospital.
void getGHCurentHospital(OnReply success, OnError failure);
void getGHHospitallistByKey(const QString& words, int pageSize, int pageNo, OnList success, OnError failure);

} // namespace UQHTTPRequest
