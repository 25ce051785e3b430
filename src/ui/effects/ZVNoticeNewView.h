/// The animation that offers an in-patient the speed service.
#pragma once

#include "platform/view/View.h"

/// Dims its container and assembles a hospital room from three pieces; the picture then flies to the top
/// right corner, and the offer of the in-patient speed service follows.
class ZVNoticeNewView : public View {
public:
    /// Shows the pop-up in the container; while one is up, answers that one.
    static ZVNoticeNewView* showNoticeView(View* container);

    /// Ends the pop-up and hands over to the offer.
    void clickView();

private:
    explicit ZVNoticeNewView(const Frame& frame);

    void popNextPiece();
    void flyAway();
    void draw(QPainter& painter) override;

    int piecesShown = 0;
    qreal newestPieceScale = 1;
    qreal flown = 0;
    Animation motion;
    Timer pause;
};
