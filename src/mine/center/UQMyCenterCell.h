#pragma once

#include "platform/view/View.h"
#include "ui/controls/MyInfoEntity.h"

class ImageView;
class Label;

/// An entry of my center: icon, title and, at the right, what is found there.
class UQMyCenterCell : public View {
public:
    static constexpr qreal Height = 50;

    explicit UQMyCenterCell(const Frame& frame);

    void showEntry(const MyInfoEntity& entry);
    /// The last row of a section has no line under it.
    void setLastLine(bool isLast) { lineView->setHidden(isLast); }

protected:
    Label* detail;

private:
    ImageView* icon;
    Label* title;
    View* lineView;
};

/// An entry that shows the user's experience and open tasks.
class UqMyCenterHealthCell : public UQMyCenterCell {
public:
    using UQMyCenterCell::UQMyCenterCell;

    void setHealthPoint(int healthPoint, int undoneTasks);
};
