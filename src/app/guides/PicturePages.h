#pragma once

#include "platform/scroll/ScrollView.h"

class ImageView;

/// Full-screen pictures, side by side, to swipe through.
class PicturePages : public ScrollView {
public:
    PicturePages(const Frame& frame, const QStringList& pictures);

    /// It takes touches, so that it can carry a button.
    ImageView* lastPage() const { return last; }

private:
    ImageView* last = nullptr;
};
