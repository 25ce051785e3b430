#pragma once

#include "models/HealthCentreRecords.h"
#include "platform/view/View.h"

/// The entries into the points activities, as one row of equally wide tiles.
class AwardLayoutComponent : public View {
public:
    static constexpr qreal Height = 73;

    explicit AwardLayoutComponent(const Frame& frame);

    /// Replaces the tiles.
    void setupUI(const QList<AwardEntry>& entries);
    bool hasEntries() const { return entryCount > 0; }

    Callback<const AwardEntry&> onSelect;

private:
    qsizetype entryCount = 0;
};
