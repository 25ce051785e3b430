#pragma once

#include "sandbox/server/Request.h"

namespace sandbox {

/// Writes a reward ("A", with what it was for) or an exchange ("B", with the item) at the head of the
/// caller's points ledger. It does not change the balance.
void addLedgerEntry(Request& r, const QString& type, int points, const QString& name,
                    const QString& picture = {});
/// The same for a user whom a partner names.
void addLedgerEntryFor(Request& r, const QString& userId, const QString& type, int points,
                       const QString& name, const QString& picture = {});

} // namespace sandbox
