#pragma once

#include "routes/CardsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class InputNumberView;

/// The order form of a card: how many, and what they cost; the order is then paid.
class ZVProductConfirmViewController : public ZVSuperViewController {
public:
    explicit ZVProductConfirmViewController(const routes::CardOrderConfirm& route)
        : product(route.product), price(product.priceCents)
    {
    }

protected:
    void viewDidLoad() override;

private:
    void showTotal();
    void submit();
    /// An order whose answer was lost: it may be there, unpaid.
    void unconfirmed();
    /// None without a price.
    std::optional<qint64> totalCents() const;

    const ProductInfo product;
    /// None where the server's price is no price: such a card is never ordered.
    const std::optional<qint64> price;
    InputNumberView* numberView = nullptr;
    Label* totalLabel = nullptr;
    Button* submitButton = nullptr;
    bool submitting = false;
};
