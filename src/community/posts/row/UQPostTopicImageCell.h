#pragma once

#include "platform/controls/ImageView.h"

/// One square picture of a post: a remote one, over a white stand-in of its size while it loads.
class UQPostTopicImageCell : public ImageView {
public:
    explicit UQPostTopicImageCell(const Frame& frame) : ImageView(frame, {}, ContentMode::Fill) {}

    void showPicture(const QString& address);
};
