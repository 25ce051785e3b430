/// A home entry's icon and title.
#pragma once

#include "models/UQHomeCategoryModel.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// A home entry as an icon over its title, with its "new" mark in the corner.
class UQHomeHealthNewView : public View {
public:
    explicit UQHomeHealthNewView(const Frame& frame);

    void setData(const UQHomeCategoryModel& entry);
    void showMarkImg(const QString& address);
    void hideQdImageView();

private:
    ImageView* const imageView;
    Label* const titleLabel;
    ImageView* const qdImageView;
};
