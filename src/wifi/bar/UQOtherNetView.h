#pragma once

#include "platform/view/View.h"

class ImageView;
class Label;

/// Off the hospital's Wi-Fi: what the phone is connected to instead, over an advertisement. It sets its
/// own height.
class UQOtherNetView : public View {
public:
    explicit UQOtherNetView(const Frame& frame);

    void updateStatus();

private:
    ImageView* imageView = nullptr;
    Label* titleLabel = nullptr;
    Label* promptContentLabel = nullptr;
};
