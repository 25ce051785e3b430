#pragma once

#include "api/frame/Callbacks.h"
#include "models/DoctorRecords.h"
#include "models/UQCityNewModel.h"
#include "models/UQDepartmentModel.h"
#include "models/UQGHBookingModel.h"
#include "models/UQGHHospitalListModel.h"
#include "models/UQReviewDoctorModel.h"
#include "models/UQSubcribeInfoModel.h"

#include <optional>

// Registration booking and doctors' reviews.

namespace HTTPRequest {

/// The hospital's departments in their groups.
void GH_hosDepartmentList(const QString& stationId, OnRecords<UQDepartmentParentModel> success,
                          OnError failure);
/// A refusal carries no words.
void GH_depDoctorList(const QString& deptCode, int pageNo, int pageSize,
                      OnRecords<UQDepartmentDoctorModel> success, OnError failure);
void GH_doctorDescription(const QString& deptCode, const QString& docCode,
                          OnRecord<UQGHDoctorDesModel> success, OnError failure);
/// The doctor's bookable slots.
void GH_registerSubcribeTimeList(const QString& deptCode, const QString& docCode,
                                 OnRecords<UQGHBookingModel> success, OnError failure);
/// Books a slot. The visit type is "1" for a first visit and "2" for a return. Success receives the booking's
/// id.
void GH_confirmSubcribe(const QString& haoCode, const QString& patientId, const QString& visitType,
                        OnText success, OnError failure);
/// A refusal carries no words.
void GH_mySubcribeList(int pageNo, int pageSize, OnRecords<UQSubcribeInfoModel> success, OnError failure);
/// `fromList` is "1" when opened from the list of bookings, "0" right after booking. A `result` that is no
/// object is a bad reply.
void GH_subcribeDetail(const QString& bookingId, const QString& fromList,
                       OnRecord<UQSubcribeInfoModel> success, OnError failure);
/// Success means the booking is cancelled; the refusal "20001" means the hospital is cancelling it.
void GH_cancelSubcribe(const QString& bookingId, Action success, OnError failure);
/// Hands on the whole granted reply, which counts the user's bookings that wait for their visit.
void getWaitVisitCount(OnReply success, OnError failure);
/// The provinces and their cities. A list that is not empty is also kept, for citiesKept().
void getGHprovCityList(OnRecords<UQCityNewModel> success, OnError failure);
/// The provinces of the last list that was not empty; none before the first.
QList<UQCityNewModel> citiesKept();

/// A refusal carries no words.
void reviewDoctorList(const QString& deptCode, const QString& docCode, int pageNo, int pageSize,
                      OnRecords<UQReviewDoctorModel> success, OnError failure);
void reviewDoctorLevelAndCount(const QString& deptCode, const QString& docCode,
                               OnRecord<UQReviewLevelCountModel> success, OnError failure);
void reviewDoctor(const QString& bookingId, const QString& content, const QString& anonymous,
                  const QString& level, Action success, OnError failure);

} // namespace HTTPRequest

namespace UQHTTPRequest {

void getGHHospitallistByprov_code(const QString& provinceCode, const QString& cityCode, const QString& sort,
                                  const QString& level, int pageSize, int pageNo,
                                  OnRecords<UQGHHospitalListModel> success, OnError failure);
/// The hospital that the user is in; none when `result` is no object, as it is a text when the user is in no
/// hospital.
void getGHCurentHospital(OnRecord<std::optional<UQGHHospitalListModel>> success, OnError failure);
void getGHHospitallistByKey(const QString& words, int pageSize, int pageNo,
                            OnRecords<UQGHHospitalListModel> success, OnError failure);

} // namespace UQHTTPRequest
