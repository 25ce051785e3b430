#pragma once

#include "Common/http/Parameters.h"
#include "api/frame/Callbacks.h"
#include "models/EarlyBirdRecords.h"

// The early-bird game and its treasure.

namespace UQHomeRequest {

void getSignInfo(OnRecord<UQBirdSignInfoModel> success, OnError failure);
void birdsHasSignInfoV2Success(OnRecord<UQBirdSignInfoModel> success, OnError failure);
void getLotteryInfo(OnRecord<UQBirdLotteryInfoModel> success, OnError failure);
/// Takes issue_id.
void signBird(const Parameters& parameters, Action success, OnError failure);
void getActivityList(OnRecords<UQBirdActivityModel> success, OnError failure);
void shareYydbTaskSuccess(Action success, OnError failure);

void generateOrder(const Parameters& parameters, OnRecord<UQBirdOrderInfoModel> success, OnError failure);
void generate_orderV2Order_money(int orderMoney, int quantity, const QString& issueId, int punchStatus,
                                 OnRecord<UQBirdStakeOrder> success, OnError failure);
/// Pays a stake out of the balance; success receives the order's id.
void getPayByRestRequestQuantity(int quantity, const QString& punchStatus, OnText success, OnError failure);

/// The balance, in yuan.
void getMyRestTreasure(Callback<double> success, OnError failure);
/// Takes pageNo and pageSize.
void getMyTreasureList(const Parameters& parameters, OnRecords<UQBirdTreasureModel> success, OnError failure);

} // namespace UQHomeRequest
