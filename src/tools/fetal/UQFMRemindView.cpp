#include "tools/fetal/UQFMRemindView.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/controls/PickerSheet.h"
#include "platform/controls/Switch.h"
#include "ui/Theme.h"

namespace {

constexpr QSizeF PanelSize{260, 225};
constexpr qreal BarHeight = 45;
constexpr qreal RowHeight = 45;
constexpr QSizeF SwitchSize{51, 31};
constexpr QColor LineColor = Theme::PaleLine;
constexpr QColor CancelColor{0x92, 0x92, 0x92};
constexpr char TimeFormat[] = "HH:mm";

/// Every slot gets a time and a switch, so that no edit is dropped.
UQFMRemindModel filled(UQFMRemindModel settings)
{
    const UQFMRemindModel defaults;
    for (int slot = int(settings.times.size()); slot < UQFMRemindModel::remindCount; ++slot)
        settings.times.append(defaults.times[slot]);
    settings.status = settings.status.leftJustified(UQFMRemindModel::remindCount, '0');
    return settings;
}

} // namespace

UQFMRemindCell::UQFMRemindCell(const Frame& frame, const QString& title) : View(frame)
{
    setAccessibleName(title);
    add<Label>({25, 0, 40, frame.height()}, title, TextStyle{.size = Theme::BodySize});
    timeLabel =
        add<Label>(bounds(), QString(),
                   TextStyle{.size = Theme::BodySize, .color = Theme::Blue, .align = Qt::AlignCenter});
    timeLabel->setInteractive(false);
    sw = add<Switch>({frame.width() - 20 - SwitchSize.width(), (frame.height() - SwitchSize.height()) / 2,
                      SwitchSize.width(), SwitchSize.height()},
                     title + "提醒");
    sw->setOnColor(Theme::Blue);
    sw->onChange = {this, [this](bool on) { onSwitch(on); }};
}

void UQFMRemindCell::fillCellWithTime(const QString& time, bool isOpen)
{
    timeLabel->setText(time);
    sw->setOn(isOpen);
}

UQFMRemindView* UQFMRemindView::showInView(const UQFMRemindModel& settings,
                                           Callback<const UQFMRemindModel&> completion)
{
    auto* panel = new UQFMRemindView(settings);
    panel->completion = std::move(completion);
    panel->present();
    return panel;
}

UQFMRemindView::UQFMRemindView(const UQFMRemindModel& settings)
    : Popup(Entrance::Fade, 0.5), edited(filled(settings))
{
    setCancelsOnVeilTap(true);
    placeCard(PanelSize, Qt::white, 5);
    View* panel = card();
    const qreal width = PanelSize.width();
    panel->add<Label>({0, 0, width, BarHeight}, "设置提醒",
                      TextStyle{.size = Theme::HeadingSize, .align = Qt::AlignCenter});
    panel->add<Hairline>({0, BarHeight, width, 0.5}, LineColor);

    for (int slot = 0; slot < UQFMRemindModel::remindCount; ++slot) {
        auto* row = panel->add<UQFMRemindCell>({0, BarHeight + slot * RowHeight, width, RowHeight},
                                               UQFMRemindModel::titleAtIndex(slot));
        row->setOnTap({this, [this, slot] { pickTime(slot); }});
        row->onSwitch = {this, [this, slot](bool on) { edited.modifyStatus(on, slot); }};
        rows.append(row);
    }

    const qreal barTop = PanelSize.height() - BarHeight;
    auto* cancel = panel->add<Button>({0, barTop, width / 2, BarHeight}, "取消",
                                      TextStyle{.size = Theme::LargeSize, .color = CancelColor});
    cancel->setOnTap({this, [this] { dismiss(); }});
    auto* done = panel->add<Button>({width / 2, barTop, width / 2, BarHeight}, "确定",
                                    TextStyle{.size = Theme::LargeSize, .color = Theme::Blue});
    done->setOnTap({this, &UQFMRemindView::onDone});
    panel->add<Hairline>({0, barTop, width, 0.5}, LineColor);
    panel->add<Hairline>({width / 2, barTop, 0.5, BarHeight}, LineColor);
    reloadRows();
}

void UQFMRemindView::reloadRows()
{
    for (int slot = 0; slot < rows.size(); ++slot) {
        rows[slot]->fillCellWithTime(edited.timeAtIndex(slot), edited.statusAtIndex(slot));
    }
}

void UQFMRemindView::pickTime(int slot)
{
    const QString shown = edited.timeAtIndex(slot);
    QDateTime date = Clock::now();
    if (const QTime time = QTime::fromString(shown, TimeFormat); time.isValid())
        date.setTime(time);
    const auto picked = [this, slot, shown](const QDateTime& chosen) {
        const QString time = chosen.toString(TimeFormat);
        if (time == shown)
            return;
        edited.modifyStatus(true, slot);
        edited.modifyTime(time, slot);
        reloadRows();
    };
    PickerSheet::pickDate({.title = "设置时间", .mode = DatePicker::Mode::Time, .date = date},
                          {this, picked});
}

void UQFMRemindView::onDone()
{
    // The panel goes first: the caller's work may show an overlay of its own.
    const UQFMRemindModel result = edited;
    const auto done = completion;
    dismiss();
    done(result);
}
