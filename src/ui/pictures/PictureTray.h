#pragma once

#include "platform/pictures/Picture.h"
#include "platform/view/View.h"

class ChosenPictures;

/// The chosen pictures as square tiles in rows, then a tile that adds one while there is room. A tap on a
/// picture opens its preview.
class PictureTray : public View {
public:
    struct Look {
        int columns = 4;
        qreal side = 75;
        qreal columnGap = 15;
        qreal rowGap = 10;
        Picture addPicture;
    };

    PictureTray(const Frame& frame, ChosenPictures* pictures, Look look);

    /// Lays the tiles out again, as the pictures are now; the height follows them.
    void displayImage();
    /// The height that this many tiles take.
    qreal heightFor(int tiles) const;

    /// The height has changed.
    Action onResize;

private:
    ChosenPictures* const pictures;
    const Look look;
};
