#include "ui/carousels/MCScrollView.h"

#include "platform/controls/ImageView.h"
#include "ui/Theme.h"

namespace {
constexpr Duration Period = 10s;
}

MCScrollView::MCScrollView(const Frame& frame, bool isNetwork) : Carousel(frame, Period), isNetwork(isNetwork)
{
    scroll_view->setHeight(frame.height() - 1);
    scroll_view->setBackgroundColor(Qt::white);
    scroll_view->bounces = false;
    page_control->setFrame({0, frame.height() - 30, frame.width(), 30});
    page_control->setColors(Theme::HintText, Theme::Blue);
    page_control->setAlpha(0.66);
}

void MCScrollView::setImagesArray(const QStringList& images)
{
    setPages(int(images.size()), [this, images](const Frame& frame, int index) {
        auto* page = new ImageView(frame, {}, ContentMode::Fill);
        if (isNetwork)
            page->setImageWithURL(images[index], "uqhomebottom");
        else
            page->setPicture(images[index]);
        return page;
    });
}

void MCScrollView::addTimer()
{
    if (!isTurning())
        startTurning(Period);
}
