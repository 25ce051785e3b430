#pragma once

#include "platform/core/Callback.h"

#include <QImage>

/// The photo album: a file chooser, or sample photos on a simulated device.
namespace Album {

struct Request {
    int limit = 1; ///< how many may be chosen
    /// Never empty; upright, and scaled down to 2048 pixels at most.
    Callback<const QList<QImage>&> onPicked;
    /// The user tried to choose more than the limit; the surplus is left out.
    Action onTooMany;
    /// Also when none of the chosen files was a picture.
    Action onCancel;
};

void pickPhotos(const Request& request);

/// Keeps a photo: in the user's pictures folder, or for this run on a simulated device.
void save(const QImage& photo);

} // namespace Album
