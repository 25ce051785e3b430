#include "mine/pushsettings/UQPushCell.h"

#include "platform/controls/Hairline.h"
#include "platform/controls/Label.h"
#include "platform/controls/Switch.h"
#include "ui/Theme.h"

namespace {

constexpr qreal TitleLeft = 22;
constexpr qreal TitleTop = 14;
constexpr QSizeF TitleSize{200, 20};
constexpr qreal SwitchRight = 68;
constexpr qreal SwitchTop = 7;
constexpr QColor SwitchOn{83, 214, 105};
constexpr qreal LineTop = 43.5;

} // namespace

UQPushCell::UQPushCell(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
    contentLabel = add<Label>({{TitleLeft, TitleTop}, TitleSize}, "", TextStyle{.size = Theme::BodySize});
    uiSwitch = add<Switch>({{Screen::Width - SwitchRight, SwitchTop}, Switch::StandardSize}, "");
    uiSwitch->setOnColor(SwitchOn);
    uiSwitch->onChange = {this, [this](bool) { switchChange(); }};
    add<Hairline>({0, LineTop, Screen::Width, Hairline::Thickness}, Theme::LightLine);
}

void UQPushCell::setContentTitle(const QString& title)
{
    contentLabel->setText(title);
    uiSwitch->setAccessibleName(title);
}

void UQPushCell::setSwithIson(bool on, int shownRow)
{
    row = shownRow;
    uiSwitch->setOn(on);
}

void UQPushCell::switchChange()
{
    setSwitchOnOrClose(row, uiSwitch);
}
