#pragma once

#include "api/frame/Callbacks.h"
#include "models/UQMedalDetail.h"

// Healthy eating, campaigns, daily tasks, sign-in and medals. An OnReply receives `result` unless noted.

namespace UQHomeRequest {

void getHealthCenterHealthFightSuccess(OnList success, OnError failure);
void getHealthEat(int pageSize, OnList success, OnError failure);
void getTodaySignSuccess(OnReply success, OnError failure);

} // namespace UQHomeRequest

namespace UQHTTPRequest {

/// The columns of healthy eating.
void health_centerList(OnList success, OnError failure);
void getHealth_fightlistType(const QString& typeId, OnList success, OnError failure);
void gethealth_centerPagelist(const QString& columnId, int pageSize, int pageNo, OnReply success,
                              OnError failure);
void getWorldHerosDataByPageSize(int pageSize, int pageNo, OnReply success, OnError failure);
void getEnterList(OnReply success, OnError failure);
/// The daily tasks, in groups.
void gethealth_taskList(const QString& showType, OnList success, OnError failure);
void getpromotion_h_scoreSuccess(OnReply success, OnError failure);
void getsignOrNotSuccess(OnFlag success, OnError failure);
/// Signs in for today.
void healthSignedSuccess(OnReply success, OnError failure);
void getMy_welfareSuccess(OnReply success, OnError failure);
void getSignListSuccess(OnReply success, OnError failure);
void getMedalInfoSuccess(OnReply success, OnError failure);
void getMedalDetail(const QString& medalId, OnRecord<UQMedalDetail> success, OnError failure);

} // namespace UQHTTPRequest
