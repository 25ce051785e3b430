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
    btnTask = add<Label>({Screen::Width - 85, 25, 75, 25}, "",
                         TextStyle{.size = Theme::BodySize, .align = Qt::AlignHCenter});
    btnTask->setCornerRadius(3);
    lblTitle = add<Label>({10, 19, TextWidth, 20}, "", TextStyle{.size = Theme::BodySize});
    lblContent = add<Label>({10, 40, TextWidth, 18}, "",
                            TextStyle{.size = Theme::FootnoteSize, .color = Theme::SecondaryText});

    myRedPointView = add<View>({0, 18, 8, 8});
    myRedPointView->setBackgroundColor(Theme::Red);
    myRedPointView->setCornerRadius(4);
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
