#pragma once

#include "models/ZVScoreInfo.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The user's points ledger, fifteen entries a page, of one kind or of both.
class ZVCreditsListView : public ZVViewWithPullRefresh {
public:
    /// Loads the first page of all entries at once.
    explicit ZVCreditsListView(const Frame& frame);

    /// "A" for rewards, "B" for exchanges, empty for both; starts again from the first page.
    void requestOrderType(const QString& type);
    const QString& orderType() const { return type; }

private:
    void request(const PageLoad<ZVScoreInfo>& page);

    PagedList<ZVScoreInfo> records;
    QString type;
};
