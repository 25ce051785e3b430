#include "home/plan/UQHomeRecoveredPlanItemView.h"

#include "routes/PlansRoutes.h"
#include "ui/Theme.h"
#include "ui/cards/CardLook.h"

#include <QPainter>

namespace {

constexpr qreal Radius = 4;
constexpr qreal EdgeWidth = 10;
constexpr qreal DoneEdgeWidth = 34;
constexpr qreal SwipeDistance = 40;
constexpr qreal NameLeft = 26;
constexpr qreal NameHeight = 36;
constexpr qreal IconSize = 16;
constexpr qreal IconTop = 27;
constexpr qreal TickLeft = 9;
constexpr Duration TickUncovering = 300ms;
constexpr Duration TickReported = 200ms;

/// The row's coloured edge, rounded on its outer side only.
class TaskEdge : public View {
public:
    using View::View;

    QColor color = Theme::Blue;

protected:
    void draw(QPainter& painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(bounds().adjusted(0, 0, Radius, 0), Radius, Radius);
    }
};

QColor blend(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share),
                            std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

} // namespace

UQHomeRecoveredPlanItemView::UQHomeRecoveredPlanItemView(const Frame& frame,
                                                         const UQHomeTodayHealthPlanTaskModel& task)
    : View(frame), contentView(add<View>(bounds())), blueView(add<TaskEdge>({0, 0, EdgeWidth, Height}))
{
    setBackgroundColor(Qt::white);
    setCornerRadius(Radius);
    setOnTap({this, [this] { onComplete(); }});

    contentView->add<Label>({NameLeft, task.hasArticle ? 8.0 : 17.0, frame.width() - 92, NameHeight},
                            task.name,
                            TextStyle{.size = Theme::BodySize, .color = Theme::SecondaryText, .lines = 2});
    contentView->add<ImageView>({frame.width() - 36, IconTop, IconSize, IconSize},
                                Picture::glyph(0xE60F, 16, Theme::HintText));
    if (task.hasArticle)
        addNotesLink(task.Id);
}

void UQHomeRecoveredPlanItemView::addNotesLink(const QString& taskId)
{
    auto* link = contentView->add<Button>(
        {25, 43, 110, 22}, "查看注意事项",
        TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue, .align = Qt::AlignLeft});
    link->setPicture(Picture::glyph(0xE613, 12, Theme::HintText));
    link->setOnTap({this, [taskId] { routes::push(routes::PlanTask{.taskID = taskId}); }});
}

bool UQHomeRecoveredPlanItemView::wantsDrag(const Drag& drag) const
{
    return drag.isHorizontal() && drag.translation().x() > 0;
}

void UQHomeRecoveredPlanItemView::dragEnded(const Drag& drag)
{
    if (drag.translation().x() >= SwipeDistance)
        onComplete();
}

void UQHomeRecoveredPlanItemView::playCompletion(Action done)
{
    const auto widen = [this, width = frame().width()](qreal progress) {
        setWidth(width + DoneEdgeWidth * progress);
        contentView->setLeft(DoneEdgeWidth * progress);
        static_cast<TaskEdge*>(blueView)->color = blend(Theme::Blue, DoneColor, float(progress));
        blueView->setWidth(std::lerp(EdgeWidth, DoneEdgeWidth, progress));
        blueView->update();
    };
    animate(this, 500ms, widen, {this, [this, done] { drawTick(done); }});
}

void UQHomeRecoveredPlanItemView::drawTick(Action done)
{
    // The window widens over the picture, uncovering it from left to right.
    auto* window = add<View>({TickLeft, IconTop, 0, IconSize});
    window->add<ImageView>({0, 0, IconSize, IconSize}, Picture("homehealthcomplate.png"));
    window->animateFrame({TickLeft, IconTop, IconSize, IconSize}, TickUncovering);
    // The task is reported done while its tick is still being uncovered.
    Clock::after(TickReported, std::move(done));
}
