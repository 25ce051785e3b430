#pragma once

#include "models/EarlyBirdRecords.h"
#include "routes/Routes.h"

namespace routes {

/// AwardViewController: the root of the welfare tab.
struct WelfareTab {};

/// UQHealthTaskVC: level, tasks and medals.
struct HealthTasks {};

/// UQHealthLevelRightsVC.
struct LevelRights {};

/// UQMedalVC.
struct Medal {
    QString medalId;
};

/// UQMakePointsController.
struct EarnPoints {};

/// UQCreditsRecordViewController.
struct PointsRecords {};

/// UQMyScoreController: the balance, with the whole ledger.
struct MyPoints {
    QString score;
};

/// ZVCreditsListViewController: the ledger alone.
struct PointsLedger {};

/// UQHealthSystemVC.
struct LevelSystem {};

/// UQMyRichesVC: the early-bird prize money.
struct MyTreasures {};

/// UQBirdVC.
struct EarlyBird {};

/// UQDuoBaoTimeVC: the days of the early-bird issue.
struct EarlyBirdDays {
    QList<UQBirdDay> timeList;
};

/// UQDuoBaoHistoryVC: the past early-bird issues.
struct EarlyBirdHistory {};

/// UQWorldHeroesViewController.
struct Heroes {};

/// CreditWebViewController: the partner's points mall.
struct PointsMallWeb {
    /// Empty for the mall's first page.
    QString duibaURL;
};

} // namespace routes
