#include "plans/PlansModule.h"

#include "plans/comments/UQRecoveredPlanCommentVC.h"
#include "plans/detail/UQRecoveredPlanDetailVC.h"
#include "plans/history/UQRecoveredPlanHistoryVC.h"
#include "plans/home/UQRecoveredPlanMainVC.h"
#include "plans/share/UQRecoveredPlanShareVC.h"
#include "plans/start/UQRecoveredPlanStartVC.h"
#include "plans/task/UQRecoveredPlanItemVC.h"
#include "plans/views/PlanLook.h"
#include "platform/pictures/Pictures.h"
#include "routes/PlansRoutes.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal TabRadius = 5;

enum class RoundedSide { Left, Bottom };

/// A blue tab, rounded on the side that stands free and square where it meets the card's edge.
Art::Painted blueTab(RoundedSide side, Art::Size size = 10)
{
    return {size, [side](QPainter& painter, const QRectF& rect) {
                QPainterPath path;
                path.setFillRule(Qt::WindingFill); // the square corner overlaps the rounded ground
                path.addRoundedRect(rect, TabRadius, TabRadius);
                const QRectF square = side == RoundedSide::Left ? rect.adjusted(rect.width() / 2, 0, 0, 0)
                                                                : rect.adjusted(0, 0, 0, -rect.height() / 2);
                path.addRect(square);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.fillPath(path, Theme::Blue);
            }};
}

} // namespace

void registerPlansModule()
{
    using namespace Art;
    Pictures::add({
        {"rp_back_today", blueTab(RoundedSide::Left)},
        {"rp_day_badge", blueTab(RoundedSide::Bottom, {40, 45})},
        {"rp_icon_placeholder", Plain{circle(PlanLook::PageBackground), 45}},
        {"rp_finish_back", Plain{box(Qt::white, 5).outlined(PlanLook::FinishOrange, 0.5)}},
        {"rp_finish_back_grey", Plain{box(Qt::white, 5).outlined(Theme::HintText, 0.5)}},
        {"icon_rp_gou", Icon{"check_circle", PlanLook::FinishOrange, 26}},
        {"rp_tips_arrow", Icon{"chevron_right", Theme::Blue, 14}},
        {"U+E621", Icon{"expand_more", Theme::Text, 15}},
        {"rp_history_fold", Icon{"expand_less", Theme::Text, 15}},
        {"rp_comment_back", Plain{box(Theme::Blue, 15)}},
        {"rp_share_back", Plain{box(QColor(0xfd8505), 15)}},
        {"U+E62A", Icon{"chat_bubble_outline", Qt::white, 15}},
        {"rp_share", Icon{"ios_share", Qt::white, 15}},
        {"icon_rp_switch", Icon{"swap_horiz", Theme::Blue, 20}},
        {"icon_rp_time", Icon{"event", Theme::Blue, 20}},
        {"icon_rp_end", Icon{"stop_circle", Theme::Blue, 20}},
        {"rp_date_back", Plain{box(Qt::white, 5).outlined(Theme::Blue, 0.5)}},
        {"rp_date_back_disabled", Plain{box(Qt::white, 5).outlined(Theme::Placeholder, 0.5)}},
        {"icon_rp_start_detail", Svg{":/plans/art/start-detail.svg"}},
        {"sanj", Icon{"play_arrow", Theme::Blue, {6, 8}}},
        {"arrowIcon", Icon{"chevron_right", Theme::Placeholder, 14}},
        {"rp_station", Icon{"place", Theme::HintText, 13}},
        {"U+E62D", Icon{"camera", Qt::white, 50, circle(QColor(0x3eb135)), 30}},
        {"U+E62C", Icon{"chat", Qt::white, 50, circle(QColor(0x3eb135)), 30}},
        {"U+E62F", Icon{"sms", Qt::white, 50, circle(QColor(0x4dafea)), 30}},
    });

    routes::add<routes::RecoveryPlans, UQRecoveredPlanMainVC>();
    routes::add<routes::PlanHistory, UQRecoveredPlanHistoryVC>();
    routes::add<routes::PlanStart, UQRecoveredPlanStartVC>();
    routes::add<routes::RunningPlan, UQRecoveredPlanDetailVC>();
    routes::add<routes::PlanTask, UQRecoveredPlanItemVC>();
    routes::add<routes::PlanComments, UQRecoveredPlanCommentVC>();
    routes::add<routes::PlanShare, UQRecoveredPlanShareVC>();
}
