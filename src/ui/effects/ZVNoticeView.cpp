#include "ui/effects/ZVNoticeView.h"

#include "Common/Notifications.h"
#include "ui/Theme.h"
#include "ui/controls/FlipBook.h"
#include "ui/effects/Emitter.h"
#include "ui/effects/Explosion.h"

namespace {

constexpr Frame StripsMet{0, 200, 320, 117};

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
      left_image_view(add<ImageView>(StripsMet.translated(-320, 0), "notice/left")),
      right_image_view(add<ImageView>(StripsMet.translated(640, 0), "notice/right")),
      sure_button(add<Button>({Screen::Width / 2, 350, 0, 0}, "确定",
                              TextStyle{.size = Theme::HeadingSize, .color = Qt::white})),
      imageView(add<FlipBook>(centered({Screen::Width, 160}, bounds()),
                              QList<Picture>{"pp1", "pp2", "pp3", "pp4", "pp5"}, 1s))
{
    setBackgroundColor({0, 0, 0, 168});
    const Action end(this, &ZVNoticeView::stopImaViewAnima);
    setOnTap(end);
    sure_button->filled(Theme::Blue, 20)->setOnTap(end);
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
    startEmitterAnimationByCircle(this, {160, 350}, 25, 1, 500ms, {}, {this, &ZVNoticeView::showButton});
}

void ZVNoticeView::showButton()
{
    sure_button->animateFrame({(frame().width() - 123) / 2, 330, 123, 40}, 300ms);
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
