#pragma once

#include "platform/pictures/Picture.h"
#include "platform/view/View.h"

class Button;
class ImageView;
class Label;

/// The bar along the bottom of the main interface: an icon, a title and badges for each tab.
class TabBar : public View {
public:
    struct Item {
        QString title;
        Picture normal;
        Picture active;
    };

    TabBar(const Frame& frame, const QList<Item>& items);

    void changeSelectButtonWithSelectIndex(int index);

    // These ignore an index that is not a tab's.
    void setTabBarCount(int count, int index);
    /// A larger badge with any text; the empty text hides it.
    void showBadge(const QString& text, int index);
    void setRedDotVisible(bool visible, int index);

    Callback<int> onTap;

private:
    struct Slot {
        Item item;
        ImageView* icon;
        Button* button;
        Label* count;
        Label* badge;
        View* redDot;
    };

    Slot makeSlot(const Item& item, int index, qreal slotWidth);
    bool has(int index) const { return index >= 0 && index < tabs.size(); }

    QList<Slot> tabs;
};
