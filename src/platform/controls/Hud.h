#pragma once

#include "platform/pictures/Picture.h"
#include "platform/view/View.h"

/// A dark rounded box over a view, with words under a spinner or a picture, or by themselves.
class Hud : public View {
public:
    struct Contents {
        QString text;
        QString detail;
        bool busy = false; ///< shows a spinner, and keeps touches from what it covers
        Picture picture;
        qreal margin = 10;
        qreal opacity = 0.7;
        QSizeF minimumSize{0, 0};
        /// The height of the box's centre in the window; by default the middle of the host.
        std::optional<qreal> centerInWindow;
    };

    Hud(const Frame& frame, const Contents& contents);

    /// Fades in over `host`, or over the whole window when there is none.
    static Hud* showIn(View* host, const Contents& contents);
    static void dismissAllIn(View* host);

    /// Fades out and deletes itself.
    void dismiss(bool animated = true);
    void dismissAfter(Duration delay);

private:
    void blockTouches();

    View* box;
    Timer lifetime;
    bool isToast = false;
    bool leaving = false;
};
