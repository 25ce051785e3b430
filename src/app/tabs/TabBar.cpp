#include "app/tabs/TabBar.h"

#include "platform/controls/Button.h"
#include "platform/controls/Hairline.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"

namespace {

constexpr QColor Grey{146, 146, 146};
constexpr QSizeF IconSize{23, 22.5};
constexpr qreal CountSize = 13;
constexpr int HighestCount = 99;

Label* addRoundBadge(View* parent, const Frame& frame, qreal textSize)
{
    auto* badge = parent->add<Label>(
        frame, "", TextStyle{.size = textSize, .color = Qt::white, .bold = true, .align = Qt::AlignHCenter});
    badge->setBackgroundColor(Theme::Red);
    badge->setCornerRadius(frame.height() / 2);
    badge->hide();
    return badge;
}

} // namespace

TabBar::TabBar(const Frame& frame, const QList<Item>& items) : View(frame)
{
    setBackgroundColor(0xf8f8f8);
    add<Hairline>({0, 0, frame.width(), Hairline::Thickness});
    for (int index = 0; index < items.size(); ++index)
        tabs << makeSlot(items[index], index, frame.width() / qreal(items.size()));
}

TabBar::Slot TabBar::makeSlot(const Item& item, int index, qreal slotWidth)
{
    const qreal x = index * slotWidth;
    Slot slot{.item = item};

    slot.button = add<Button>({x, 0, slotWidth, Screen::TabBarHeight}, item.title,
                              TextStyle{.size = Theme::CaptionSize, .color = Grey, .bold = true});
    slot.button->setTitleColor(Theme::Blue, Button::Selected);
    slot.button->setInsets({0, 28, 0, 2});
    slot.button->setDimsWhenPressed(false);
    slot.button->setOnTap({this, [this, index] { onTap(index); }});

    slot.icon = add<ImageView>({{x + (slotWidth - IconSize.width()) / 2, 6}, IconSize}, item.normal);
    slot.count = addRoundBadge(this, {slot.icon->left() + 16, 4, CountSize, CountSize}, 8);
    slot.badge = addRoundBadge(this, {x + slotWidth - 25, 1, 20, 20}, 13);

    slot.redDot = add<View>({x + slotWidth / 2 + 6.5, 6, 8, 8});
    slot.redDot->setBackgroundColor(Qt::red);
    slot.redDot->setCornerRadius(4);
    slot.redDot->setInteractive(false);
    slot.redDot->setAccessibleName(item.title + "有新内容");
    slot.redDot->hide();
    return slot;
}

void TabBar::changeSelectButtonWithSelectIndex(int index)
{
    for (int each = 0; each < tabs.size(); ++each) {
        const Slot& slot = tabs[each];
        slot.icon->setPicture(each == index ? slot.item.active : slot.item.normal);
        slot.button->setSelected(each == index);
    }
    if (index == 0)
        tabs.first().count->hide();
}

void TabBar::setTabBarCount(int count, int index)
{
    if (!has(index))
        return;
    Label* label = tabs[index].count;
    label->setText(count > HighestCount ? "..." : QString::number(count));
    label->setWidth(std::max(CountSize, label->sizeThatFits().width() + 6));
    label->setVisible(count >= 1);
}

void TabBar::showBadge(const QString& text, int index)
{
    if (!has(index))
        return;
    tabs[index].badge->setText(text);
    tabs[index].badge->setVisible(!text.isEmpty());
}

void TabBar::setRedDotVisible(bool visible, int index)
{
    if (has(index))
        tabs[index].redDot->setVisible(visible);
}
