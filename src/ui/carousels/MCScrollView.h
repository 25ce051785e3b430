/// A carousel of pictures that turns every 10 seconds.
#pragma once

#include "ui/carousels/Carousel.h"

/// A carousel of pictures that turns every 10 seconds once addTimer() has been called.
class MCScrollView : public Carousel {
public:
    /// `isNetwork` tells whether the images are addresses or pictures' names.
    explicit MCScrollView(const Frame& frame = {}, bool isNetwork = true);

    void setImagesArray(const QStringList& images);
    void addTimer();
    void removeTimer() { stopTurning(); }

private:
    const bool isNetwork;
};
