#pragma once

#include "platform/controls/ImageView.h"

/// What a banner shows until its picture has come.
enum class BannerPlaceholder { Grey, White };

/// A carousel page that is one picture.
class ZVHomeBannerViewCell : public ImageView {
public:
    explicit ZVHomeBannerViewCell(const Frame& frame = {}) : ImageView(frame) {}

    /// `image` is an address or, when not remote, a picture's name.
    void setImage(const QString& image, bool remote = true);
    /// The same with a white placeholder.
    void setWhiteBgImage(const QString& image, bool remote = true);
};
