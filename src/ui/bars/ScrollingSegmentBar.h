#pragma once

#include "ui/bars/SegmentBar.h"

/// Titles as wide as their text, in a row that scrolls. None is selected until the page says so:
///
///     segment = add<UQSegmentNewScrollView>(BarFrame);
///     segment->canMove = true;
///     segment->onSelect = {this, &UQHealthNewsListVC::didClick};
///     segment->reload(titles);
///     segment->clickAtRow(0);
class ScrollingSegmentBar : public SegmentBar {
public:
    /// Builds the buttons anew and scrolls back to the start.
    void reload(const QStringList& titles);
    /// Selects a title and reports it, as a tap does. Row 0 also scrolls back to the start.
    virtual void clickAtRow(int row);

    /// The gap between titles.
    qreal space;
    /// False sets the titles 50 points apart and further in, whatever `space` is.
    bool canMove = false;

protected:
    struct Spacing {
        qreal before = 0;
        qreal between = 0;
        qreal after = 0;
    };

    ScrollingSegmentBar(const Frame& frame, const Lines& lines, qreal space);

    /// For titles that together are this wide.
    virtual Spacing spacing(qreal titlesWidth) const;
    static qreal widthOf(const QString& title, qreal size);
};
