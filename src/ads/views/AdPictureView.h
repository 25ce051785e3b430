#pragma once

#include "platform/controls/ImageView.h"

/// An advertisement that is one picture. None of it is cut off.
class AdPictureView : public ImageView {
public:
    /// `shown` runs once the picture has arrived, and not at all when it fails.
    AdPictureView(const Frame& frame, const QString& url, const Action& shown = {});
};
