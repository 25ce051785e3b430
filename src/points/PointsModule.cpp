#include "points/PointsModule.h"

#include "Common/shell/Points.h"
#include "platform/pictures/Pictures.h"
#include "points/reward/UQPointsAlertView.h"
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
    });
}

} // namespace

void registerPointsModule()
{
    addPictures();
    routes::add<routes::WelfareTab, AwardViewController>();
    shared<RewardAlerts>();
}
