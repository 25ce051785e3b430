#pragma once

#include "models/UQHomeServicePlateModel.h"
#include "platform/view/View.h"

class ImageView;
class Label;

/// One tool of the tools strip.
class UQHomeToolItemView : public View {
public:
    explicit UQHomeToolItemView(const Frame& frame);

    void updateView(const UQHomeServicePlateModel& tool);
    const UQHomeServicePlateModel& tool() const { return plate; }

    void showRedCicle(bool shown) { redDot->setVisible(shown); }
    bool showsRedCicle() const { return !redDot->isHidden(); }

private:
    void btnClick();

    ImageView* const imageView;
    Label* const titleLabel;
    View* const redDot;
    UQHomeServicePlateModel plate;
};
