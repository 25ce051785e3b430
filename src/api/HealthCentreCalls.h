#pragma once

#include "api/frame/Callbacks.h"
#include "models/EatHealthyRecords.h"
#include "models/HealthCentreRecords.h"
#include "models/UQHealthTaskModel.h"
#include "models/UQMedalDetail.h"

// Healthy eating, campaigns, daily tasks, sign-in and medals. An OnReply receives `result` unless noted.

namespace UQHomeRequest {

void getHealthCenterHealthFightSuccess(OnList success, OnError failure);
void getHealthEat(int pageSize, OnList success, OnError failure);
void getTodaySignSuccess(OnRecord<UQTodaySign> success, OnError failure);

} // namespace UQHomeRequest

namespace UQHTTPRequest {

/// The columns of healthy eating.
void health_centerList(OnRecords<UQEatHealthyModel> success, OnError failure);
/// The campaigns of one category.
void getHealth_fightlistType(const QString& typeId, OnRecords<UQFightListModel> success, OnError failure);
/// One page of a column of healthy eating.
void gethealth_centerPagelist(const QString& columnId, int pageSize, int pageNo,
                              OnRecord<UQEatHealthyColumnPage> success, OnError failure);
/// One page of the heroes' ranking.
void getWorldHerosDataByPageSize(int pageSize, int pageNo, OnRecords<UQWorldHero> success, OnError failure);
void getEnterList(OnReply success, OnError failure);
/// The daily tasks, in groups.
void gethealth_taskList(const QString& showType, OnRecords<UQHealthTaskModelParent> success, OnError failure);
void getpromotion_h_scoreSuccess(OnReply success, OnError failure);
void getsignOrNotSuccess(OnFlag success, OnError failure);
/// Signs in for today.
void healthSignedSuccess(Action success, OnError failure);
void getMy_welfareSuccess(OnReply success, OnError failure);
void getSignListSuccess(OnReply success, OnError failure);
/// The user's medals.
void getMedalInfoSuccess(OnRecords<UQAchievementMedalModel> success, OnError failure);
void getMedalDetail(const QString& medalId, OnRecord<UQMedalDetail> success, OnError failure);

} // namespace UQHTTPRequest
