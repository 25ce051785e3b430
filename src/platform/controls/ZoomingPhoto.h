#pragma once

#include "platform/controls/ImageView.h"
#include "platform/scroll/ScrollView.h"

class Label;
class Spinner;

/// A picture to look at closely: remote, or at hand.
struct Photo {
    QString url;
    /// Shown when there is no address, and until the remote picture has come.
    Picture picture;
    /// The thumbnail that the photo grows out of and shrinks back into; it also stands in while loading.
    QPointer<ImageView> source;
};

/// One photo at the view's width. A double tap or the wheel zooms it, and a drag moves it.
class ZoomingPhoto : public ScrollView {
public:
    explicit ZoomingPhoto(const Frame& frame);

    void setPhoto(const Photo& photo);
    ImageView* imageView() const { return image; }
    qreal zoom() const { return scale; }
    /// Keeps the given point of the view over the same spot of the photo.
    void setZoom(qreal zoom, QPointF around = {});

    /// A tap that no second one followed.
    Action onSingleTap;

    bool wantsTap() const override { return true; }
    void tapped(QPointF point) override;
    bool wantsDrag(const Drag& drag) const override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeImage();

    ImageView* const image;
    Spinner* const spinner;
    Label* const failure;
    qreal scale = 1;
    Animation secondTapWait;
    Animation zooming;
};
