#include "ui/lists/ZVPullToRefreshView.h"

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "ui/Theme.h"
#include "ui/lists/CycleLineView.h"

namespace {
/// The ring never closes, so that its spinning can be seen.
constexpr qreal FullestRing = 0.83;
constexpr qreal RingSize = 20;
/// The backdrop's band of words, and the ring and its words centred under it.
constexpr QSizeF BandSize{165, 26};
constexpr qreal BandRise = 115;
constexpr qreal RingAndWordsWidth = 130;
constexpr QSizeF ArrowSize{13, 12};
constexpr qreal WordsGap = 10;
constexpr qreal WordsWidth = 100;
} // namespace

ZVPullToRefreshView::ZVPullToRefreshView(const Frame& frame, ScrollView* scrollView)
    : ZVPullToRefreshView(frame, scrollView,
                          {.metrics = {.height = 65, .threshold = 75, .linger = 1s},
                           .ringBottom = 14,
                           .slack = 10,
                           .fullPull = 65})
{
}

UQRefreshHeader::UQRefreshHeader(const Frame& frame, ScrollView* scrollView)
    : ZVPullToRefreshView(frame, scrollView,
                          {.metrics = {.height = 54, .threshold = 54, .linger = 0s},
                           .ringBottom = 17,
                           .slack = 0,
                           .fullPull = 54 * FullestRing})
{
}

ZVPullToRefreshView::ZVPullToRefreshView(const Frame& frame, ScrollView* scrollView, const Look& look)
    : RefreshHeader(frame, scrollView, look.metrics), look(look)
{
    add<ImageView>({{(frame.width() - BandSize.width()) / 2, BackdropHeight - BandRise}, BandSize},
                   Picture("healthlistbg"));
    ring = add<CycleLineView>({(frame.width() - RingAndWordsWidth) / 2,
                               BackdropHeight - look.ringBottom - RingSize, RingSize, RingSize});
    ring->add<ImageView>(centered(ArrowSize, ring->bounds()), Picture("listicon_arrow"));
    informationLabel = add<Label>({ring->right() + WordsGap, ring->top(), WordsWidth, RingSize}, QString(),
                                  TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText});
    ZVPullToRefreshView::showState(State::Pull);
}

void ZVPullToRefreshView::showState(State state)
{
    switch (state) {
    case State::Pull:
        informationLabel->setText("下拉即可刷新 ...");
        return ring->stopAnimation();
    case State::Release:
        return informationLabel->setText("释放即可刷新 ...");
    case State::Loading:
        informationLabel->setText("加载中...");
        ring->setProgress(FullestRing, true);
        return ring->startAnimation();
    }
}

void ZVPullToRefreshView::showPull(qreal distance)
{
    ring->setProgress(std::min((distance - look.slack) / look.fullPull, 1.0) * FullestRing);
}
