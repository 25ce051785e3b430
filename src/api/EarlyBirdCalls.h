#pragma once

#include "Common/http/Parameters.h"
#include "api/frame/Callbacks.h"
#include "models/EarlyBirdRecords.h"

// The early-bird game and its treasure. An OnReply receives a granted reply's `result`.

namespace UQHomeRequest {

void getSignInfo(OnRecord<UQBirdSignInfoModel> success, OnError failure);
void birdsHasSignInfoV2Success(OnReply success, OnError failure);
void getLotteryInfo(OnRecord<UQBirdLotteryInfoModel> success, OnError failure);
/// Takes issue_id.
void signBird(const Parameters& parameters, Action success, OnError failure);
void getActivityList(OnRecords<UQBirdActivityModel> success, OnError failure);
void shareYydbTaskSuccess(OnReply success, OnError failure);

void generateOrder(const Parameters& parameters, OnRecord<UQBirdOrderInfoModel> success, OnError failure);
void generate_orderV2Order_money(int orderMoney, int quantity, const QString& issueId, int punchStatus,
                                 OnReply success, OnError failure);
/// Pays a stake out of the balance.
void getPayByRestRequestQuantity(int quantity, const QString& punchStatus, OnReply success, OnError failure);

/// The balance, in yuan.
void getMyRestTreasure(Callback<double> success, OnError failure);
/// Takes pageNo and pageSize.
void getMyTreasureList(const Parameters& parameters, OnRecords<UQBirdTreasureModel> success, OnError failure);

} // namespace UQHomeRequest
