#include "ui/effects/ZVNoticeNewView.h"

#include "Common/shell/Network.h"
#include "platform/pictures/Picture.h"

#include <QPainter>

#include <array>

namespace {

struct Piece {
    const char* picture;
    QRectF place;
};

constexpr QRectF Room{0, 0, 200, 200};
constexpr std::array Pieces{Piece{"roomleft", {0, 0, 60, 200}}, Piece{"roomright", {149, 0, 51, 200}},
                            Piece{"roomcenter", {60, 0, 89, 200}}};
constexpr QPointF Destination{Screen::Width - 20, 40};

qreal popScale(qreal progress)
{
    constexpr std::array scales{0.1, 1.2, 0.9, 1.0};
    const int stage = std::min(int(progress * 3), 2);
    return std::lerp(scales[stage], scales[stage + 1], progress * 3 - stage);
}

struct ShownPopUp {
    QPointer<ZVNoticeNewView> view;
};

} // namespace

ZVNoticeNewView* ZVNoticeNewView::showNoticeView(View* container)
{
    QPointer<ZVNoticeNewView>& shown = shared<ShownPopUp>().view;
    if (!shown || shown->isHidden())
        shown = container->addSubview(new ZVNoticeNewView(container->bounds()));
    return shown;
}

ZVNoticeNewView::ZVNoticeNewView(const Frame& frame) : View(frame)
{
    setBackgroundColor({0, 0, 0, 77});
    setAccessibleName("病房");
    popNextPiece();
}

void ZVNoticeNewView::popNextPiece()
{
    if (piecesShown == std::ssize(Pieces))
        return pause.start(500ms, {this, &ZVNoticeNewView::flyAway});
    ++piecesShown;
    const auto step = [this](qreal progress) {
        newestPieceScale = popScale(progress);
        update();
    };
    motion.start(500ms, {this, step}, {this, &ZVNoticeNewView::popNextPiece}, QEasingCurve::Linear);
}

void ZVNoticeNewView::flyAway()
{
    const auto step = [this](qreal progress) {
        flown = progress;
        update();
    };
    motion.start(1s, {this, step}, {this, &ZVNoticeNewView::clickView}, QEasingCurve::InQuad);
}

void ZVNoticeNewView::clickView()
{
    motion.stop();
    pause.stop();
    removeFromSuperview();
    shell::network().showzyPrompt();
}

void ZVNoticeNewView::draw(QPainter& painter)
{
    const QPointF start = Screen::Bounds.center();
    const qreal scale = std::lerp(1.0, 0.1, flown);
    painter.translate(start + (Destination - start) * flown);
    painter.scale(scale, scale);
    painter.translate(-Room.center());

    Picture("notifcetushubg").paint(painter, Room);
    for (int index = 0; index < piecesShown; ++index) {
        const Piece& piece = Pieces[index];
        const qreal pieceScale = index == piecesShown - 1 ? newestPieceScale : 1;
        Picture(piece.picture).paint(painter, centered(piece.place.size() * pieceScale, piece.place));
    }
}
