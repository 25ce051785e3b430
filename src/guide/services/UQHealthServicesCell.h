#pragma once

#include "models/UQHealthServicesModel.h"
#include "platform/controls/Button.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A health service's picture over its counts of views and likes.
class UQHealthServicesCell : public View {
public:
    static constexpr qreal PictureHeight = Screen::Width / 320 * 150;
    static constexpr qreal BarHeight = 25;
    static constexpr qreal Height = PictureHeight + BarHeight + 8;

    explicit UQHealthServicesCell(const Frame& frame);

    /// A picture that is showing already is left alone.
    void setModel(const UQHealthServicesModel& service, bool showsType);

    Action clickBlock;
    Action likeBlock;

private:
    void showType(const QString& name);

    View* const backView;
    ImageView* const iv;
    Label* const typeNameLabel;
    Button* const watchCount;
    Button* const likeButton;
};
