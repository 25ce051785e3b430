#pragma once

#include "platform/view/View.h"

class ImageView;
class Label;
struct ZVFavoriteMovieModel;

/// A favourite video: its cover, title, tags, the editor's remark and its size.
class ZVFavoriteMovieTableViewCell : public View {
public:
    static constexpr qreal Height = 150;

    explicit ZVFavoriteMovieTableViewCell(const Frame& frame);

    void setCellContent(const ZVFavoriteMovieModel& movie);

private:
    ImageView* cover;
    View* speedMark;
    Label* titleLabel;
    Label* tagsLabel;
    Label* remarkLabel;
    Label* sizeLabel;
};
