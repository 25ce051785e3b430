#pragma once

#include "platform/view/View.h"

/// A shade over the screen with a round hole through which one control shows. Any touch ends it.
class UQHomeGuideView : public View {
public:
    explicit UQHomeGuideView(const Frame& frame = Screen::Bounds);

    void setRoundFrame(const Frame& hole);
    const Frame& roundFrame() const { return hole; }

    /// `cancelBlock` runs as soon as the shade begins to fade out.
    void showInView(View* host, Action cancelBlock = {});
    void unShow();

    bool wantsTap() const override { return true; }
    bool touchedDown() override;
    bool handleEscape() override;

protected:
    void draw(QPainter& painter) override;

private:
    Frame hole{60, 70, 50, 50};
    Action onCancel;
    bool isLeaving = false;
};
