#include "points/welfare/AwardTaskCell.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "models/UQHealthTaskModel.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "points/welfare/WelfareRecords.h"
#include "ui/Theme.h"

namespace {

constexpr int PedometerTask = 1;
constexpr qreal TextWidth = Screen::Width - 105;
constexpr qreal TextLeft = 10;
constexpr qreal TitleTop = 19;
constexpr qreal TitleHeight = 20;
constexpr qreal ContentTop = 40;
constexpr qreal ContentHeight = 18;
/// The task's state, in an outlined box at the right.
constexpr QSizeF StateSize{75, 25};
constexpr qreal StateRight = 10;
constexpr qreal StateTop = 25;
constexpr qreal StateRadius = 3;
/// The red dot after the title of a task with a reward waiting.
constexpr qreal DotTop = 18;
constexpr qreal DotSize = 8;

QString stateOf(const AwardTimeTaskModel& task)
{
    // The server picks its action types with these titles in mind, so a claim also reads "邀请".
    if (task.action_type == AwardTimeTaskModel::ActionType::OpenService)
        return task.isDone() ? "已领取" : "去领取";
    return task.isDone() ? "已邀请" : "邀请";
}

QString rewardOf(const UQHealthTaskModel& task)
{
    QString text;
    if (task.score > 0)
        text += QString("+%1积分").arg(task.score);
    if (task.h_score > 0)
        text += QString("+%1经验").arg(task.h_score);
    return text;
}

} // namespace

AwardTaskCell::AwardTaskCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    myLine = add<Hairline>({0, 0, Screen::Width, Hairline::Thickness}, QColor(0xe1e1e1));
    btnTask = add<Label>({{Screen::Width - StateRight - StateSize.width(), StateTop}, StateSize}, "",
                         TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter});
    btnTask->setCornerRadius(StateRadius);
    lblTitle =
        add<Label>({TextLeft, TitleTop, TextWidth, TitleHeight}, "", TextStyle{.size = Theme::BodySize});
    lblContent = add<Label>({TextLeft, ContentTop, TextWidth, ContentHeight}, "",
                            TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});

    myRedPointView = add<View>({0, DotTop, DotSize, DotSize});
    myRedPointView->setBackgroundColor(Theme::Red);
    myRedPointView->setCornerRadius(DotSize / 2);
    myRedPointView->setInteractive(false);
    myRedPointView->setAccessibleName("有奖励可领取");
}

void AwardTaskCell::setTimeTaskData(const AwardTimeTaskModel& task)
{
    fill(task.task_name, task.task_title, stateOf(task), task.isDone());
    if (intOf(task.task_id) == PedometerTask && ZVUser_Info::getUserInfo().isTimeRed) {
        myRedPointView->setLeft(lblTitle->left() + lblTitle->sizeThatFits(TextWidth).width());
        myRedPointView->show();
    }
}

void AwardTaskCell::setOtherData(const UQHealthTaskModel& task)
{
    fill(task.task_name, rewardOf(task), task.finish ? "已完成" : "去完成", task.finish);
}

void AwardTaskCell::fill(const QString& title, const QString& content, const QString& state, bool done)
{
    const QColor color = done ? Theme::HintText : Theme::Blue;
    lblTitle->setText(title);
    lblContent->setText(content);
    btnTask->setText(state);
    btnTask->setTextColor(color);
    btnTask->setBorder(color);
    myRedPointView->hide();
}
