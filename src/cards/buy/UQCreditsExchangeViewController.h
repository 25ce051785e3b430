#pragma once

#include "routes/CardsRoutes.h"
#include "ui/page/ZVSuperViewController.h"

class UQSegmentView;
class ZVCreditsProductView;

/// The cards on sale, two to a row, under the user's points: those that points buy and those that money buys,
/// each leading to its page.
class UQCreditsExchangeViewController : public ZVSuperViewController {
public:
    explicit UQCreditsExchangeViewController(const routes::CreditsExchange& route = {})
        : credits(route.credits)
    {
    }

    /// The user's points as last known.
    void setCredits(const QString& points);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void requestCredits();
    void showList(int index);

    QString credits;
    Label* creditsLabel = nullptr;
    UQSegmentView* segment = nullptr;
    ZVCreditsProductView* lists[2] = {};
};
