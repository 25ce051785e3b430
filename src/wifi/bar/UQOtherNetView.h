#pragma once

#include "platform/view/View.h"

class ImageView;
class Label;
class UQAdvCell;

/// Off the hospital's Wi-Fi: what the phone is connected to instead, over an advertisement. It sets its
/// own height.
class UQOtherNetView : public View {
public:
    explicit UQOtherNetView(const Frame& frame);

    void updateStatus();
    /// Fills the banner from the advertising network in place of the operator's slot.
    void layoutBaiduAdv();

private:
    void requestAdv();
    void showBanner(bool shown);

    UQAdvCell* cell = nullptr;
    ImageView* imageView = nullptr;
    Label* titleLabel = nullptr;
    Label* promptContentLabel = nullptr;
};
