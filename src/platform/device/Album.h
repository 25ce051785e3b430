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
    /// The names of the chosen files that could not be read as pictures, before the others are handed on.
    Callback<const QStringList&> onUnreadable;
};

void pickPhotos(const Request& request);

struct ReadPhotos {
    QList<QImage> photos;
    /// The names of the files that are no pictures, or cannot be opened.
    QStringList unreadable;
};
/// Reads chosen files as the album hands them on. Only plain files are opened, so that a pipe or a device
/// never holds the reader.
ReadPhotos readPhotos(const QStringList& paths);

/// Keeps a photo: in the user's pictures folder, or for this run on a simulated device.
void save(const QImage& photo);

} // namespace Album
