#pragma once

#include "models/EarlyBirdRecords.h"
#include "platform/controls/Label.h"
#include "platform/core/LatestRequest.h"
#include "routes/WalletRoutes.h"
#include "ui/page/ZVSuperViewController.h"

/// The early-bird challenge: the issue's prize pool, the user's state in it, joining with a small payment
/// and the morning sign-in.
class UQBirdVC : public ZVSuperViewController {
protected:
    void viewDidLoad() override;
    void viewWillAppear() override;

private:
    void requestLotteryInfo();
    void requestSignInfo();
    void showSignInfo();
    void act();
    void join();
    void chooseWay(std::optional<qint64> balanceCents);
    void payByRest();
    void payByAlipay();
    void signIn();
    void alipay(const UQBirdStakeOrder& order);
    void confirmPaid(const routes::Paid& payment);
    void joined(const routes::Paid& payment);
    /// The stake may have been paid, but no answer says so: the user is told to look here again.
    void unconfirmed();

    Label* issueLabel = nullptr;
    Label* moneyLabel = nullptr;
    Label* countLabel = nullptr;
    Label* ruleLabel = nullptr;
    Label* timesLabel = nullptr;
    Label* nextLabel = nullptr;
    Label* introLabel = nullptr;
    Button* actionButton = nullptr;
    UQBirdSignInfoModel signInfo;
    LatestRequest userRequests;
};
