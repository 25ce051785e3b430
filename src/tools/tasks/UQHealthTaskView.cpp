#include "tools/tasks/UQHealthTaskView.h"

#include "platform/clients/Analytics.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "routes/PointsRoutes.h"
#include "services/HealthTasks.h"
#include "services/LoginGate.h"
#include "ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal TextLeft = 74;
constexpr qreal MarkWidth = 64;
constexpr qreal MarkRight = 8;
constexpr qreal RowGap = 65;
constexpr qreal RowInset = 12;
constexpr qreal ContentTop = 42;
constexpr qreal ContentHeight = 140;
constexpr QColor Track = Theme::Placeholder;
constexpr QColor Fill{0xf5, 0x89, 0x24};

} // namespace

UQHealthTaskView::UQHealthTaskView(const Frame& frame)
    : View(frame),
      iconIv(add<ImageView>({18, 10, 40, 40})),
      taskTitleLabel(add<Label>({TextLeft, 16, 140, 18}, QString(), TextStyle{.size = Theme::BodySize})),
      addRewardLabel(add<Label>({TextLeft, 36, 140, 12}, QString(),
                                TextStyle{.size = Theme::TinySize, .color = Theme::Blue})),
      statusIV(add<ImageView>({frame.width() - MarkRight - MarkWidth, 0, MarkWidth, Height},
                              "icon_to_complete", ContentMode::Center))
{
    setBackgroundColor(Qt::white);
    iconIv->round();
}

QString UQHealthTaskView::rewardText(const UQHealthTaskModel& task)
{
    QString text;
    if (task.score > 0)
        text += QString(" +%1积分  ").arg(task.score);
    if (task.h_score > 0)
        text += QString(" +%1经验值  ").arg(task.h_score);
    return text;
}

void UQHealthTaskView::updateBy(const UQHealthTaskModel& task)
{
    iconIv->setImageWithURL(task.img_url, "placeholdercircle");
    taskTitleLabel->setText(task.task_name);
    addRewardLabel->setText(rewardText(task));
    statusIV->setPicture(task.finish ? "icon_has_been_completed" : "icon_to_complete");
}

UQHealthHomeTaskCell::UQHealthHomeTaskCell(const Frame& frame) : View(frame)
{
    const qreal width = Screen::Width;
    auto* background = add<ImageView>({0, 0, width, Height}, "healthtaskbg");
    background->setInteractive(true);
    background->add<Label>({12, 12, 100, 16}, "健康习惯",
                           TextStyle{.size = Theme::BodySize, .color = Qt::white});
    auto* more = background->add<Button>({width - 90, 0, 88, 36}, "更多习惯>",
                                         TextStyle{.size = Theme::BodySize, .color = Qt::white});
    more->setOnTap({this, &UQHealthHomeTaskCell::moreTaskBtnClick});
    taskContentView = add<View>({0, ContentTop, width, ContentHeight});
}

void UQHealthHomeTaskCell::reloadData(const QList<UQHealthTaskModel>& tasks)
{
    array = tasks;
    taskContentView->removeAllSubviews();
    for (int i = 0; i < tasks.size(); ++i) {
        auto* row = taskContentView->add<UQHealthTaskView>(
            {RowInset, i * RowGap, Screen::Width - 2 * RowInset, UQHealthTaskView::Height});
        row->updateBy(tasks[i]);
        row->setOnTap({this, [this, i] { viewClick(i); }});
        row->setAccessibleName(tasks[i].task_name);
    }
}

void UQHealthHomeTaskCell::moreTaskBtnClick()
{
    Analytics::event("jksygdrwdj", "健康首页更多习惯点击量");
    routes::push(routes::HealthTasks{});
}

void UQHealthHomeTaskCell::viewClick(int index)
{
    if (index >= array.size() || array[index].finish)
        return;
    const int kind = array[index].Id.toInt();
    PublicConfig::authenticateRun({this, [kind] {
                                       Analytics::event("jksyjkrwdj", "健康首页健康习惯点击量");
                                       PublicConfig::jumpTaskById(kind, "1");
                                   }});
}

UQHealthProgressView::UQHealthProgressView(const Frame& frame) : View(frame) {}

void UQHealthProgressView::setProgress(qreal progress)
{
    value = std::clamp(progress, 0.0, 1.0);
    update();
}

void UQHealthProgressView::draw(QPainter& painter)
{
    // A capsule: the ends are rounded by the clip, so a part-filled bar ends square on the right.
    const QRectF bar = bounds();
    const qreal radius = bar.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(bar, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(capsule);
    painter.fillRect(bar, Track);
    painter.fillRect(QRectF(bar.left(), bar.top(), bar.width() * value, bar.height()), Fill);
}
