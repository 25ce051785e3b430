#pragma once

#include "api/frame/Callbacks.h"

/// The codes of dataLog().
namespace DataLogCode {
inline const QString CirclesOpened = QStringLiteral("5");
inline const QString VideoSpeedUpTapped = QStringLiteral("8");
inline const QString HomeNewsTapped = QStringLiteral("13");
} // namespace DataLogCode

/// The codes of dataHospitalLog().
namespace HospitalLogCode {
inline const QString DepartmentsLoaded = QStringLiteral("11");
inline const QString BookingsLoaded = QStringLiteral("12");
} // namespace HospitalLogCode

/// The types of addlogBy().
namespace AdLogType {
inline const QString Shown = QStringLiteral("1");
inline const QString Clicked = QStringLiteral("2");
inline const QString NoneReturned = QStringLiteral("3");
inline const QString LoadFailed = QStringLiteral("4");
} // namespace AdLogType

/// Usage and advertisement statistics. A report that fails is lost; most callers pass no callbacks.
namespace HTTPRequest {

void dataLog(const QString& code, Action success, OnError failure);
void dataHospitalLog(const QString& code, Action success, OnError failure);

/// Counts a tap on a banner.
void activityCatClick(const QString& categoryId, Action success, OnError failure);
/// A page view with its duration in `time`, or a tap with none.
void appData(const QString& type, const QString& model1, const QString& model2, const QString& model3,
             const QString& time, Action success, OnError failure);

/// Reports what became of an advertisement.
void addlogBy(const QString& type, const QString& advertiserId, const QString& seatId, const QString& adId,
              Action success, OnError failure);
void addlogBy(const QString& type, const QString& advertiserId, const QString& seatId, Action success,
              OnError failure);

} // namespace HTTPRequest
