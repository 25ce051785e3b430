#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// Adds a row to the caller's balance flows: what moved the balance, and by how many cents.
void addBalanceFlow(Request& r, const QString& title, qint64 cents);
/// Pays the caller health money, with its row in the health money flows.
void addHealthMoney(Request& r, const QString& title, qint64 cents);

} // namespace sandbox
