#pragma once

#include "models/CardProductRecords.h"
#include "routes/CardsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class ImageView;
class ScrollView;

/// A card of the card shop: its picture, price and description, and the button that exchanges points for it
/// or leads to its order form.
class ZVProductDetailViewController : public ZVSuperViewController {
public:
    explicit ZVProductDetailViewController(const routes::CardProductDetail& route)
        : productId(route.productId)
    {
    }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void reLoadView() override;

private:
    void load();
    void showDetail(const ZVProductDetailInfo& detail);
    void requestCredits();
    void buy();
    void exchange();

    const QString productId;
    std::optional<ProductInfo> product;
    ScrollView* scrollView = nullptr;
    ImageView* picture = nullptr;
    Label* nameLabel = nullptr;
    Label* priceLabel = nullptr;
    Label* descLabel = nullptr;
    View* blocks = nullptr;
    View* bottomBar = nullptr;
    Label* creditsLabel = nullptr;
    Button* buyButton = nullptr;
};
