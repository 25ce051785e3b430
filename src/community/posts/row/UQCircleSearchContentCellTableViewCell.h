#pragma once

#include "community/posts/row/PostDelegate.h"
#include "platform/view/View.h"

class Hairline;
class UQCircleInfoHeaderView;
class UQHomePageDetailFooterView;

/// A post found by a search, measured once: at most three lines of its text, and no pictures.
struct SearchPostRow {
    explicit SearchPostRow(const UQCircleContentModel& post);

    UQCircleContentModel post;
    qreal height;
};

/// A post in the search results: its header without the band, and the footer's row of circle and place.
class UQCircleSearchContentCellTableViewCell : public View {
public:
    static constexpr int TextLines = 3;
    static constexpr qreal FooterHeight = 40;
    static qreal heightFor(const UQCircleContentModel& post);

    UQCircleSearchContentCellTableViewCell(const Frame& frame, const PostDelegate& delegate);

    void initCell(const SearchPostRow& row);

    UQCircleInfoHeaderView* const headerViewForCell;
    UQHomePageDetailFooterView* const footerView;
    Hairline* const bottomLine;

protected:
    void layoutSubviews() override;
};
