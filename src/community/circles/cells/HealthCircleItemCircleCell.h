#pragma once

#include "models/UQTalkingModel.h"
#include "platform/view/View.h"

class Hairline;
class Label;

/// A topic's name as a tag in a grid of two columns, after a mark for a hot or recommended topic.
class HealthCircleItemCircleCell : public View {
public:
    static constexpr qreal Height = 45;
    /// Where the title begins with a mark before it, and without one.
    static constexpr qreal MarkedLeader = 31;
    static constexpr qreal PlainLeader = 10;

    explicit HealthCircleItemCircleCell(const Frame& frame);

    /// `row` counts from 0, along the lines: even rows stand on the left.
    void initCellWithRow(int row, const UQTalkingModel& topic);

    Label* const titleLabel;
    Label* const icon;
    Hairline* const bottomLine;
    Hairline* const leaderLine;

protected:
    void layoutSubviews() override;

private:
    int shownRow = 0;
    qreal leader = PlainLeader;
    /// The short line between the columns: its height and its distance from the bottom.
    qreal leaderLineHeight = 30;
    qreal leaderLineBottom = 10;
};
