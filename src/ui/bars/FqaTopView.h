/// A bar of equally wide titles with a sliding line under the selected one.
#pragma once

#include "ui/bars/SegmentBar.h"

/// Equally wide titles, the first selected, with a line as wide as one of them that slides under the tapped
/// one.
class FqaTopView : public SegmentBar {
public:
    FqaTopView(const Frame& frame, const QStringList& titles);

    int getCurrentTag() const { return selectedIndex(); }
    /// Selects a title and slides the line under it: `btnClick` reports it as a tap does, `select` does not.
    using SegmentBar::btnClick;
    using SegmentBar::select;
    /// Replaces the titles; none is selected until one is.
    using SegmentBar::setTitles;

    // For content that drags the line along.
    /// Selects a title and leaves the line where it is.
    void freshBtn(int index) { markSelected(index); }
    /// The same, for the first three titles only.
    void moveStopLightLineView(int index);
    /// Places the line: 0 is under the first title, 1 under the third.
    void moveLightLineView(qreal progress);
};
