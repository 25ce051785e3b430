#include "ui/carousels/cycleScrollView.h"

#include "ui/Theme.h"

namespace {
constexpr Duration FirstTurn = 3s;
constexpr Duration Period = 5s;
constexpr qreal CaptionHeight = 30;
constexpr qreal DotsHeight = 20;
constexpr qreal DotSize = 8;
constexpr qreal DotSpacing = 5;
} // namespace

cycleScrollView::cycleScrollView(const Frame& frame)
    : Carousel(frame, Period),
      information_view(add<View>({})),
      information_label(information_view->add<Label>(
          {}, QString(), TextStyle{.size = Theme::CaptionSize, .color = Qt::white, .align = Qt::AlignCenter}))
{
    information_view->setBackgroundColor({0, 0, 0, 128});
    information_view->setInteractive(false);
    placeCaption();

    page_control->setFrame({0, information_view->top() - DotsHeight, frame.width(), DotsHeight});
    page_control->setDotSize(DotSize, DotSpacing);
    page_control->setPictures("hot_circle1", "hot_circle2");
    page_control->raise();
}

void cycleScrollView::loadDefaultData()
{
    setBackgroundColor(Qt::white);
    information_view->hide();
    page_control->setBottom(frame().height());
    page_control->setPictures("point_none", "point_blue");
    fadesPagesIn = fadesPagesOut = false;
    is_need_cycle_move = true;
}

void cycleScrollView::reload(const QStringList& addresses, BannerPlaceholder placeholder)
{
    reload(int(addresses.size()), [addresses, placeholder](const Frame& frame, int index) {
        auto* cell = new ZVHomeBannerViewCell(frame);
        if (placeholder == BannerPlaceholder::White)
            cell->setWhiteBgImage(addresses[index]);
        else
            cell->setImage(addresses[index]);
        return cell;
    });
}

void cycleScrollView::reload(int count, PageMaker makeCell, const QStringList& captions)
{
    clean();
    titles = captions;
    setPages(count, std::move(makeCell));
    if (fadesPagesIn) {
        for (View* page : pages()) {
            page->setAlpha(0);
            page->animateAlpha(1, 300ms);
        }
    }
    if (is_need_cycle_move)
        startTurning(FirstTurn);
}

void cycleScrollView::clean()
{
    stopTurning();
    for (View* page : releasePages()) {
        page->setInteractive(false);
        if (fadesPagesOut)
            page->animateAlpha(0, 250ms, {page, &View::removeFromSuperview});
        else
            page->removeFromSuperview();
    }
}

void cycleScrollView::currentPageChanged()
{
    information_label->setText(titles.value(currentIndex()));
}

void cycleScrollView::layoutSubviews()
{
    Carousel::layoutSubviews();
    placeCaption();
}

void cycleScrollView::placeCaption()
{
    information_view->setFrame({0, frame().height() - CaptionHeight, frame().width(), CaptionHeight});
    information_label->setFrame(information_view->bounds());
}
