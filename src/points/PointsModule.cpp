#include "points/PointsModule.h"

#include "Common/shell/Points.h"
#include "platform/controls/TextStyle.h"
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
#include "ui/Theme.h"

#include <QPainter>

namespace {

/// A banner of the earning page: a card in the theme's colours with its words on the left and a small
/// scene on the right, drawn to the proportions of the list's rows.
struct EarnBanner {
    QString title;
    QString text;
    QColor from;
    QColor to;
    QString button;
    QString glyph;     ///< what the scene is about
    QString sideGlyph; ///< what leans on it
};

constexpr Art::Size EarnBannerSize{375, 150};

void paintCoin(QPainter& painter, const QRectF& rect)
{
    using namespace Art;
    paintShape(painter, rect, circle(0xffd76a).fadingTo(Theme::Orange).outlined(0xfff1c2, 1.5));
    paintGlyph(painter,
               rect.adjusted(rect.width() / 5, rect.height() / 5, -rect.width() / 5, -rect.height() / 5),
               "star", Qt::white);
}

Art::Painted earnBanner(const EarnBanner& banner)
{
    using namespace Art;
    const auto paint = [banner](QPainter& painter, const QRectF& rect) {
        painter.save();
        painter.translate(rect.topLeft());
        painter.scale(rect.width() / EarnBannerSize.width(), rect.height() / EarnBannerSize.height());
        const QRectF card(15, 12, 345, 128);
        paintShape(painter, card, box(banner.from, 12).fadingTo(banner.to));

        // The scene: soft rings, a white tile with the subject, and points spilling from it.
        QColor ring = Qt::white;
        ring.setAlpha(34);
        paintShape(painter, {236, 22, 108, 108}, circle(ring));
        paintShape(painter, {252, 40, 70, 70}, box(Qt::white, 16));
        paintGlyph(painter, {264, 52, 46, 46}, banner.glyph, banner.from);
        paintShape(painter, {302, 30, 30, 30}, circle(Qt::white).outlined(banner.to, 2));
        paintGlyph(painter, {308, 36, 18, 18}, banner.sideGlyph, banner.to);
        paintCoin(painter, {232, 92, 26, 26});
        paintCoin(painter, {314, 98, 20, 20});
        paintCoin(painter, {238, 30, 14, 14});

        paintText(painter, {35, 36, 190, 30}, banner.title,
                  {.size = 22, .color = Qt::white, .bold = true, .minimumSize = 16});
        QColor soft = Qt::white;
        soft.setAlpha(220);
        paintText(painter, {35, 68, 190, 20}, banner.text,
                  {.size = Theme::FootnoteSize, .color = soft, .minimumSize = Theme::MinorSize});
        const QRectF button(35, 98, 84, 26);
        paintShape(painter, button, pill(Qt::white));
        paintText(
            painter, button, banner.button,
            {.size = Theme::FootnoteSize, .color = banner.from, .bold = true, .align = Qt::AlignCenter});
        painter.restore();
    };
    return {EarnBannerSize, paint, banner.title};
}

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
        {"triangle_blue_n", Icon{"arrow_drop_up", Theme::Blue, {20, 10}, {}, 30}},
        {"myScoreAvatar", Icon{"person", Qt::white, 94, circle(Theme::SoftBlue)}},
        {"myScoreShop", Icon{"storefront", Theme::Orange, 26}},
        {"myScoreEarn", Icon{"savings", Theme::Blue, 26}},
        {"levelSystem", Icon{"military_tech", Qt::white, 120, circle(Theme::Yellow).fadingTo(Theme::Orange)}},
        {"makePoints1", earnBanner({"做任务 赚积分", "签到、阅读、分享，每天都有积分", Theme::Blue,
                                    Theme::LightBlue, "去做任务", "task_alt", "event_available"})},
        {"makePoints2", earnBanner({"帮病友 赚积分", "回答病友的提问，互助也得积分", 0xff8a3d, Theme::Yellow,
                                    "去帮病友", "volunteer_activism", "forum"})},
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
