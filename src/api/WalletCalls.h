#pragma once

#include "api/frame/Callbacks.h"

// The wallet, its cards and withdrawals. An OnReply receives a granted reply's `result`.

namespace UQHomeRequest {

void getMyWalletInfoRequestsuccess(OnReply success, OnError failure);
void getModifyAccountInfoRequestaccount(const QString& account, OnReply success, OnError failure);
void getMyAcountFlowListRequestPageNo(int pageNo, int pageSize, int clickType, OnReply success,
                                      OnError failure);
void getMyExchangeCardListRequestsuccess(OnReply success, OnError failure);
void getUseExchangeCardRequestcardId(int cardId, OnReply success, OnError failure);

/// The withdrawal account and the balance in yuan.
void getMyRestTreasureWithCompletion(Callback<const QString&, double> success, OnError failure);
/// Withdraws so many yuan. A refusal carries the server's message and code.
void addTakeCashWithAccount(const QString& account, double money, Action success, OnError failure);

} // namespace UQHomeRequest
