#pragma once

#include "api/frame/Callbacks.h"
#include "models/WalletRecords.h"

// The wallet, its cards and withdrawals.

namespace UQHomeRequest {

void getMyWalletInfoRequestsuccess(OnRecord<WalletSummary> success, OnError failure);
void getModifyAccountInfoRequestaccount(const QString& account, Action success, OnError failure);
/// Flow pages count from 0; `clickType` 1 is the balance, 2 health money.
void getMyAcountFlowListRequestPageNo(int pageNo, int pageSize, int clickType,
                                      OnRecords<MyWalletModel> success, OnError failure);
void getMyExchangeCardListRequestsuccess(OnRecord<ExchangeCardList> success, OnError failure);
void getUseExchangeCardRequestcardId(int cardId, Action success, OnError failure);

/// The withdrawal account and the balance in cents.
void getMyRestTreasureWithCompletion(Callback<const QString&, qint64> success, OnError failure);
/// Withdraws so many cents. A refusal carries the server's message and code.
void addTakeCashWithAccount(const QString& account, qint64 cents, Action success, OnError failure);

} // namespace UQHomeRequest
