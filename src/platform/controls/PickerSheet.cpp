#include "platform/controls/PickerSheet.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Palette.h"

namespace {
constexpr qreal BarHeight = 44;
constexpr qreal ButtonWidth = 66;
} // namespace

PickerSheet::PickerSheet(const QString& title) : Popup(Entrance::FromBottom)
{
    placeCard({Screen::Width, BarHeight + PickerWheel::UsualHeight});
    wheels = card()->add<View>({0, BarHeight, Screen::Width, PickerWheel::UsualHeight});

    auto* bar = card()->add<View>({0, 0, Screen::Width, BarHeight});
    bar->setBackgroundColor(0xf8f8f8);
    bar->add<Hairline>({0, BarHeight - Hairline::Thickness, Screen::Width, Hairline::Thickness});
    bar->add<Label>(bar->bounds().adjusted(ButtonWidth, 0, -ButtonWidth, 0), title,
                    TextStyle{.size = 16, .align = Qt::AlignCenter});
    cancelButton =
        bar->add<Button>({0, 0, ButtonWidth, BarHeight}, "取消", TextStyle{.size = 16, .color = 0x888888});
    cancelButton->setOnTap({this, &PickerSheet::cancel});
    bar->add<Button>({Screen::Width - ButtonWidth, 0, ButtonWidth, BarHeight}, "确定",
                     TextStyle{.size = 16, .color = Palette::Blue})
        ->setOnTap({this, [this] {
                        dismiss();
                        onDone();
                    }});
}

void PickerSheet::replaceCancelButton(const QString& title, Action action, const QColor& color)
{
    if (color.isValid())
        cancelButton->setTitleColor(color);
    cancelButton->setTitle(title);
    cancelButton->setOnTap({this, [this, action] {
                                dismiss();
                                action();
                            }});
}

PickerSheet* PickerSheet::pickDate(const DateOptions& options, Callback<const QDateTime&> done)
{
    auto* sheet = new PickerSheet(options.title);
    auto* picker = sheet->wheels->add<DatePicker>(sheet->wheels->bounds(), options.mode);
    picker->setLimits(options.minimum, options.maximum);
    picker->setDate(options.date);
    sheet->onDone = {picker, [picker, done] { done(picker->date()); }};
    sheet->present();
    return sheet;
}

PickerSheet* PickerSheet::pickRow(const QString& title, const QStringList& titles, int selected,
                                  Callback<int> done)
{
    auto* sheet = new PickerSheet(title);
    auto* wheel = sheet->wheels->add<PickerWheel>(sheet->wheels->bounds(), titles);
    wheel->selectRow(selected);
    if (!titles.isEmpty())
        sheet->onDone = {wheel, [wheel, done] { done(wheel->selectedRow()); }};
    sheet->present();
    return sheet;
}
