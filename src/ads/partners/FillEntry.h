#pragma once

#include "ads/AdEntry.h"
#include "platform/core/Callback.h"

#include <QSizeF>

/// Asks the entry's partner for an advertisement of the entry's display kind. `filled` runs when the entry's
/// display fields hold something to show, and `empty` otherwise.
void fillEntry(const AdEntryPtr& entry, QSizeF size, const Action& filled, const Action& empty);
