#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// Adds a row to the caller's balance flows: what moved the balance, and by how many cents.
void addBalanceFlow(Request& r, const QString& title, qint64 cents);
/// Pays the caller health money, with its row in the health money flows.
void addHealthMoney(Request& r, const QString& title, qint64 cents);
/// The caller's withdrawals, newest first, as the list of prizes and withdrawals gives them: `pay_status` 1
/// once paid out, and until then 0 with "处理中".
QJsonArray withdrawalRecords(Request& r);

} // namespace sandbox
