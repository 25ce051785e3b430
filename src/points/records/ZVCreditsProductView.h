#pragma once

#include "models/CardProductRecords.h"
#include "ui/lists/ZVViewWithPullRefresh.h"

/// The cards on sale, two to a row: those that points buy (`productType` 0) or those that money buys.
class ZVCreditsProductView : public ZVViewWithPullRefresh {
public:
    /// Loads the cards at once.
    ZVCreditsProductView(const Frame& frame, int productType);

    int productType() const { return type; }
    const QList<ProductInfo>& products() const { return cards.items(); }
    /// Asks for the cards again.
    void refresh() { cards.refresh(); }

    /// A card was tapped, with its index in products().
    Callback<int> btnClick;

private:
    void request(const PageLoad<ProductInfo>& page);

    const int type;
    PagedList<ProductInfo> cards;
};
