#pragma once

#include "routes/CardsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class InputNumberView;

/// The order form of a card: how many, and what they cost; the order is then paid.
class ZVProductConfirmViewController : public ZVSuperViewController {
public:
    explicit ZVProductConfirmViewController(const routes::CardOrderConfirm& route) : product(route.product) {}

protected:
    void viewDidLoad() override;

private:
    void showTotal();
    void submit();
    qint64 totalCents() const;

    const QJsonObject product;
    InputNumberView* numberView = nullptr;
    Label* totalLabel = nullptr;
    Button* submitButton = nullptr;
    bool submitting = false;
};
