#pragma once

#include "ui/Theme.h"
#include "ui/bars/ScrollingSegmentBar.h"

/// A scrolling bar whose selected title is larger, with a filter button ("筛选分类") at its right edge.
/// What the user chooses there is kept with FilterSelection.h.
class UQSegmentNewScrollView : public ScrollingSegmentBar {
public:
    enum class Type {
        Filter, ///< as made: the filter button, and no line under the selected title
        Underline,
        FilterAndUnderline,
    };

    explicit UQSegmentNewScrollView(const Frame& frame = {});

    /// To be called before reload().
    void setSelectType(Type type);
    /// Also scrolls the title into view.
    void clickAtRow(int row) override;
    /// Selects a title without reporting it.
    using SegmentBar::select;

    qreal selectTitleSize = Theme::LeadSize;
    Action onFilter;

protected:
    Spacing spacing(qreal titlesWidth) const override;
    void markSelected(int index) override;

private:
    /// The room kept free after the last title.
    qreal endRoom() const;

    Button* const filterButton;
};
