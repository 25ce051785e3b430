/// The switch between examinations by department and by type.
#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// The switch between examinations by department (0) and by type (1).
class UQMLSegmentControl : public View {
public:
    explicit UQMLSegmentControl(const Frame& frame);

    int selectedIndex() const { return selected; }
    /// Reports a change.
    void setSelectedIndex(int index);
    void setSubTitle(const QString& text, int index);

    Callback<int> changeBlock;

private:
    struct Segment {
        QString image;
        ImageView* icon;
        Label* subTitle;
    };

    void addSegment(const QString& title, const QString& image);
    void showSelection();

    QList<Segment> segments;
    int selected = 0;
};
