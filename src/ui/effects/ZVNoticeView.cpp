#include "ui/effects/ZVNoticeView.h"

#include "Common/Notifications.h"
#include "ui/Theme.h"
#include "ui/controls/FlipBook.h"
#include "ui/effects/Emitter.h"
#include "ui/effects/Explosion.h"

namespace {

constexpr Frame StripsMet{0, 200, 320, 117};
/// The strips start this far out at either side.
constexpr qreal StripsLeftStart = -320;
constexpr qreal StripsRightStart = 640;
constexpr qreal PicturesHeight = 160;
/// The button grows from a point to its full size.
constexpr qreal ButtonCentreTop = 350;
constexpr QSizeF ButtonSize{123, 40};
constexpr qreal ButtonTop = 330;
constexpr qreal ButtonRadius = 20;
constexpr QPointF BurstCentre{160, 350};
constexpr qreal BurstRadius = 25;

struct ShownNotice {
    QPointer<ZVNoticeView> view;
};

} // namespace

ZVNoticeView* ZVNoticeView::showNoticeView(View* host)
{
    QPointer<ZVNoticeView>& shown = shared<ShownNotice>().view;
    if (!shown || shown->isHidden())
        shown = host->addSubview(new ZVNoticeView);
    return shown;
}

ZVNoticeView::ZVNoticeView()
    : View(Screen::Bounds),
      left_image_view(add<ImageView>(StripsMet.translated(StripsLeftStart, 0), "notice/left")),
      right_image_view(add<ImageView>(StripsMet.translated(StripsRightStart, 0), "notice/right")),
      sure_button(add<Button>({Screen::Width / 2, ButtonCentreTop, 0, 0}, "确定",
                              TextStyle{.size = Theme::HeadingSize, .color = Qt::white})),
      imageView(add<FlipBook>(centered({Screen::Width, PicturesHeight}, bounds()),
                              QList<Picture>{"pp1", "pp2", "pp3", "pp4", "pp5"}, 1s))
{
    setBackgroundColor({0, 0, 0, 168});
    const Action end(this, &ZVNoticeView::stopImaViewAnima);
    setOnTap(end);
    sure_button->filled(Theme::Blue, ButtonRadius)->setOnTap(end);
    lifetime.start(2s, end);
    slideStripsIn();
}

void ZVNoticeView::slideStripsIn()
{
    left_image_view->animateFrame(StripsMet, 500ms);
    right_image_view->animateFrame(StripsMet, 500ms, {this, &ZVNoticeView::emitterAnimation});
}

void ZVNoticeView::emitterAnimation()
{
    startEmitterAnimationByCircle(this, BurstCentre, BurstRadius, 1, 500ms, {},
                                  {this, &ZVNoticeView::showButton});
}

void ZVNoticeView::showButton()
{
    sure_button->animateFrame({{(frame().width() - ButtonSize.width()) / 2, ButtonTop}, ButtonSize}, 300ms);
}

void ZVNoticeView::stopImaViewAnima()
{
    lifetime.stop();
    imageView->hide();
    // The squares fly over the host, so the notice itself can go at once.
    startExplodeAnimationBySquareColumn(this, 10, 1500ms, {});
    removeFromSuperview();
    Notifications::ShowNavBar.post();
}
