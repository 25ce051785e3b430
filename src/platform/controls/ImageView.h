#pragma once

#include "platform/core/LatestRequest.h"
#include "platform/pictures/Picture.h"
#include "platform/view/View.h"

enum class ContentMode {
    Automatic, ///< a bitmap as Fill, a named picture as Stretch
    Stretch,   ///< the picture is given the whole frame (see Picture::paint)
    Fit,
    Fill, ///< covers the frame; what sticks out is cut off
    Center,
};

/// Shows a picture, cut to the view's corner radius. It lets touches through until it is given something
/// to do on a tap.
class ImageView : public View {
public:
    explicit ImageView(const Frame& frame = {}, const Picture& picture = {},
                       ContentMode mode = ContentMode::Automatic);

    const Picture& picture() const { return shown; }
    /// Also drops a load that is under way.
    void setPicture(const Picture& picture);
    /// Shows the placeholder until the picture has come, and for good if it does not. `done` gets the
    /// picture, null on failure, unless another has been set meanwhile; at once when it is in memory.
    void setImageWithURL(const QString& url, const Picture& placeholder = {},
                         Callback<const QImage&> done = {});
    /// The address last asked for; empty after setPicture().
    const QString& url() const { return address; }

    void setContentMode(ContentMode mode);
    void setTint(const QColor& color);
    /// Cuts the picture to a circle, as for an avatar.
    ImageView* round();
    void sizeToFit() { setSize(shown.size()); }

    QStringList visibleTexts() const override;

protected:
    void draw(QPainter& painter) override;

private:
    QRectF pictureRect() const;

    Picture shown;
    ContentMode contentMode;
    QColor tint;
    QString address;
    LatestRequest load; ///< owns the callback of the load that counts
    PictureHold held;   ///< a rendering too large for the shared cache
};
