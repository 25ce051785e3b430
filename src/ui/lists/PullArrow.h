#pragma once

#include "platform/pictures/Picture.h"
#include "platform/view/View.h"

/// An arrow that turns over once a pull has gone far enough.
class PullArrow : public View {
public:
    PullArrow(const Frame& frame, Picture picture);

    void setTurned(bool turned);

protected:
    void draw(QPainter& painter) override;

private:
    Picture picture;
    qreal angle = 0;
    Animation turn;
};
