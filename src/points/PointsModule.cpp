#include "points/PointsModule.h"

#include "Common/shell/Points.h"
#include "platform/pictures/Pictures.h"
#include "points/bird/UQBirdVC.h"
#include "points/bird/UQDuoBaoPages.h"
#include "points/bird/UQMyRichesVC.h"
#include "points/centre/UQHealthTaskVC.h"
#include "points/earn/UQMakePointsController.h"
#include "points/level/UQHealthLevelRightsVC.h"
#include "points/level/UQHealthSystemVC.h"
#include "points/level/UQMedalVC.h"
#include "points/level/UQWorldHeroesViewController.h"
#include "points/mall/CreditWebViewController.h"
#include "points/records/UQCreditsRecordViewController.h"
#include "points/records/UQMyScoreController.h"
#include "points/reward/UQPointsAlertView.h"
#include "points/shop/YouzanWebVC.h"
#include "points/welfare/AwardViewController.h"
#include "routes/PointsRoutes.h"

namespace {

struct RewardAlerts : shell::Provides<shell::Points> {
    void showPointsAlert(const QString& title, const QString& leftTitle, const QString& rightTitle) override
    {
        (new UQPointsAlertView(title, leftTitle, rightTitle))->show();
    }
};

void addPictures()
{
    using namespace Art;
    Pictures::add({
        {"iconJifen", Icon{"stars", Qt::white, 40, circle(0xffc94d).fadingTo(Theme::Orange)}},
        {"iconQianbao", Icon{"account_balance_wallet", Qt::white, 40, circle(0xff8a75).fadingTo(Theme::Red)}},
        {"icon_xx", Icon{"close", Qt::white, 18}},
        {"signtitlebg", Svg{":/points/art/reward-ribbon.svg"}},
        {"triangle", Icon{"arrow_drop_down", Palette::Text, {8, 5}, {}, 16}},
        {"triangle_blue_n", Icon{"arrow_drop_up", 0x339ee2, {20, 10}, {}, 30}},
        {"myScoreAvatar", Icon{"person", Qt::white, 94, circle(Theme::SoftBlue)}},
        {"myScoreShop", Icon{"storefront", Theme::Orange, 26}},
        {"myScoreEarn", Icon{"savings", Theme::Blue, 26}},
        {"levelSystem", Icon{"military_tech", Qt::white, 120, circle(Theme::Yellow).fadingTo(Theme::Orange)}},
        {"makePoints1", Words{"做任务 赚积分",
                              Qt::white,
                              24,
                              {375, 150},
                              box(Theme::Blue, 0).fadingTo(Theme::LightBlue),
                              true}},
        {"makePoints2", Words{"帮病友 赚积分",
                              Qt::white,
                              24,
                              {375, 150},
                              box(Theme::Orange, 0).fadingTo(Theme::Yellow),
                              true}},
        {"scorecardprompt", Icon{"redeem", Theme::SoftBlue, {120, 64}, box(Theme::PaleBlue, 6), 32}},
        {"birdWithdrawal", Icon{"account_balance_wallet", Theme::Blue, 16}},
        {"birdToday", Icon{"wb_sunny", Theme::Orange, 22}},
        {"birdMissed", Icon{"cancel", Theme::Red, 22}},
        {"heroAvatar", Icon{"person", Qt::white, 42, circle(Theme::SoftBlue)}},
    });
}

} // namespace

void registerPointsModule()
{
    addPictures();
    routes::add<routes::WelfareTab, AwardViewController>();
    routes::add<routes::PointsRecords, UQCreditsRecordViewController>();
    routes::add<routes::PointsLedger, ZVCreditsListViewController>();
    routes::add<routes::MyPoints, UQMyScoreController>();
    routes::add<routes::HealthTasks, UQHealthTaskVC>();
    routes::add<routes::EarnPoints, UQMakePointsController>();
    routes::add<routes::PointsMallWeb, CreditWebViewController>();
    routes::add<routes::WebShop, YouzanWebVC>();
    routes::add<routes::MyTreasures, UQMyRichesVC>();
    routes::add<routes::EarlyBird, UQBirdVC>();
    routes::add<routes::EarlyBirdDays, UQDuoBaoTimeVC>();
    routes::add<routes::EarlyBirdHistory, UQDuoBaoHistoryVC>();
    routes::add<routes::LevelRights, UQHealthLevelRightsVC>();
    routes::add<routes::Medal, UQMedalVC>();
    routes::add<routes::LevelSystem, UQHealthSystemVC>();
    routes::add<routes::Heroes, UQWorldHeroesViewController>();
    shared<RewardAlerts>();
}
