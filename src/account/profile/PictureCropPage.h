#pragma once

#include "platform/pages/Page.h"

#include <QImage>

/// Cuts a square out of a photo: a drag moves the photo under the window and the wheel zooms it.
/// To be presented.
class PictureCropPage : public Page {
public:
    PictureCropPage(QImage photo, Callback<const QImage&> chosen);

    bool wantsDrag(const Drag&) const override { return true; }
    void dragBegan(const Drag&) override { cutAtDragStart = cut; }
    void dragMoved(const Drag& drag) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void draw(QPainter& painter) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setCut(QPointF centre, qreal side);
    void choose();

    const QImage photo;
    const Callback<const QImage&> chosen;
    QRectF cut; ///< in the photo's pixels
    QRectF cutAtDragStart;
};
