#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

struct UQServiceModel;

/// An entry of the discover-health grid: a picture over its title.
class FindHealthCell : public View {
public:
    void fill(const UQServiceModel& entry);

protected:
    FindHealthCell(const Frame& frame, qreal iconSide, qreal iconTop);

private:
    ImageView* icon;
    Label* title;
};

/// A tool of the first group, in a line of its own.
class FindHealthToolCell : public FindHealthCell {
public:
    static constexpr qreal Height = 102;
    explicit FindHealthToolCell(const Frame& frame) : FindHealthCell(frame, 44, 20) {}
};

/// A test, four to a line.
class FindHealthTestCell : public FindHealthCell {
public:
    static constexpr qreal Height = 105;
    explicit FindHealthTestCell(const Frame& frame) : FindHealthCell(frame, 52, 16) {}
};
