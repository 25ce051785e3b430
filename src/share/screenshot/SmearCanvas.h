#pragma once

#include "platform/view/View.h"

/// A picture that turns blue wherever the finger goes. The strokes are made at the picture's own resolution.
class SmearCanvas : public View {
public:
    using View::View;

    const QImage& picture() const { return painted; }
    void setPicture(const QImage& picture);

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override { stroke(point, point); }
    bool wantsDrag(const Drag&) const override { return true; }
    void dragBegan(const Drag& drag) override;
    void dragMoved(const Drag& drag) override;

protected:
    void draw(QPainter& painter) override;

private:
    void stroke(QPointF from, QPointF to);

    QImage painted;
    QPointF finger;
};
