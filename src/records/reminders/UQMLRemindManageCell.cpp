#include "records/reminders/UQMLRemindManageCell.h"

#include "ui/Theme.h"

namespace {
constexpr qreal CardWidth = Screen::Width - 6;
constexpr qreal TextLeft = 17;
constexpr qreal TextWidth = CardWidth - 94;
constexpr qreal PickerInset = 10;
constexpr qreal PickerTop = 35;
constexpr qreal PickerHeight = 200;
constexpr QSizeF DoneSize{68, 38};
constexpr QSizeF DeleteSize{140, 36};
constexpr qreal DeleteFoot = 7;
} // namespace

UQMLRemindManageCell::UQMLRemindManageCell(const Frame& frame) : View(frame), card(add<View>({}))
{
    setBackgroundColor(Theme::GroupedBackground);
    layoutSubviews();
    card->setBackgroundColor(Qt::white);
    card->setCornerRadius(10);
    nameLabel =
        card->add<Label>({TextLeft, 10, TextWidth, 18}, QString(), TextStyle{.size = Theme::HeadingSize});
    timeLabel =
        card->add<Label>({TextLeft, 31, TextWidth, 13}, QString(), TextStyle{.size = Theme::CaptionSize});
    remindSwitch = card->add<Switch>(
        {{CardWidth - 20 - Switch::StandardSize.width(), 11}, Switch::StandardSize}, QString());
    remindSwitch->onChange = {this, [this](bool on) { didSwitched(on); }};
}

void UQMLRemindManageCell::layoutEditor()
{
    constexpr qreal Height = ExpandedHeight - 4;
    editor = card->add<View>({0, 0, CardWidth, Height});
    datePicker =
        editor->add<RemindTimePicker>({PickerInset, PickerTop, CardWidth - 2 * PickerInset, PickerHeight});
    editor
        ->add<Button>({{CardWidth - DoneSize.width(), 0}, DoneSize}, "完成",
                      TextStyle{.size = Theme::HeadingSize, .color = Theme::Blue})
        ->setOnTap({this, [this] { didFinishChanged(datePicker->pickedTime()); }});

    auto* deleteButton = editor->add<Button>(
        {{(CardWidth - DeleteSize.width()) / 2, Height - DeleteSize.height() - DeleteFoot}, DeleteSize},
        "删除提醒", TextStyle{.color = Theme::Blue});
    deleteButton->setPicture(Picture::glyph(0xE60E, 18, Theme::Blue));
    deleteButton->setOnTap({this, [this] { didRemove(); }});
}

void UQMLRemindManageCell::fillCellWithValue(const UQExamineRemindModel& reminder, bool isExpanded)
{
    nameLabel->setText(reminder.name);
    timeLabel->setText(reminder.remindTimeString());
    timeLabel->setTextColor(reminder.remindTime < Clock::now() ? QColor(0xff0101) : Theme::Text);
    timeLabel->setHidden(isExpanded);
    remindSwitch->setAccessibleName("提醒开关：" + reminder.name);
    remindSwitch->setOn(reminder.isOpen);
    remindSwitch->setHidden(isExpanded);

    if (isExpanded && !editor)
        layoutEditor();
    if (editor)
        editor->setVisible(isExpanded);
    // The wheels stay where the user has turned them while other rows change.
    if (isExpanded && editedId != reminder.ID)
        datePicker->showTime(reminder.remindTime);
    editedId = isExpanded ? std::optional(reminder.ID) : std::nullopt;
}
