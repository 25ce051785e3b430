#include "platform/controls/PhotoBrowser.h"

#include "platform/controls/Alert.h"
#include "platform/controls/Label.h"
#include "platform/device/Album.h"
#include "platform/pages/Window.h"
#include "platform/scroll/GridView.h"

namespace {
constexpr qreal PageGap = 20;
}

PhotoBrowser* PhotoBrowser::open(const QList<Photo>& photos, int index)
{
    if (photos.isEmpty())
        return nullptr;
    Window::current().endEditing();
    auto* browser = Window::current().overlays()->add<PhotoBrowser>(Screen::Bounds);
    browser->setPhotos(photos, index);
    browser->closable = true;
    browser->fly(true);
    return browser;
}

PhotoBrowser::PhotoBrowser(const Frame& frame)
    : View(frame),
      pages(add<GridView>(bounds().adjusted(0, 0, PageGap, 0), Qt::Horizontal)),
      counter(add<Label>({(frame.width() - 64) / 2, frame.height() - 48, 64, 26}, QString(),
                         TextStyle{.color = Qt::white, .align = Qt::AlignCenter}))
{
    setBackgroundColor(Qt::black);
    counter->setBackgroundColor({0, 0, 0, 110});
    counter->setCornerRadius(13);
    counter->hide();

    pages->itemSize = frame.size();
    pages->lineSpacing = PageGap;
    pages->sectionInset = {.right = PageGap};
    pages->setPaging(true);
    pages->rowCount = [this](int) { return photos.size(); };
    pages->rowFor = [this](RowIndex index) {
        auto* page = pages->reuse<ZoomingPhoto>();
        page->setPhoto(photos[index.row]);
        page->onSingleTap = {this, &PhotoBrowser::handleEscape};
        page->setOnLongPress({this, &PhotoBrowser::offerSaving});
        return page;
    };
    pages->didScroll.connect({this, &PhotoBrowser::followPaging});
}

void PhotoBrowser::setPhotos(const QList<Photo>& newPhotos, int index)
{
    photos = newPhotos;
    pages->reloadData();
    pages->setCurrentPage(index);
    current = pages->currentPage();
    showCounter();
}

ZoomingPhoto* PhotoBrowser::currentPhoto() const
{
    return static_cast<ZoomingPhoto*>(pages->cellAt({.row = current}));
}

void PhotoBrowser::offerSaving()
{
    const QImage shown = currentPhoto() ? currentPhoto()->imageView()->picture().bitmap() : QImage();
    if (!shown.isNull())
        showActionSheet({}, {{"保存图片", {this, [shown] { Album::save(shown); }}}, AlertAction::cancel()});
}

void PhotoBrowser::followPaging()
{
    if (std::exchange(current, pages->currentPage()) == pages->currentPage())
        return;
    showCounter();
    onIndexChange(current);
}

void PhotoBrowser::showCounter()
{
    counter->setText(QString("%1 / %2").arg(current + 1).arg(photos.size()));
    counter->setVisible(photos.size() > 1);
}

bool PhotoBrowser::handleEscape()
{
    if (!std::exchange(closable, false))
        return false;
    fly(false);
    return true;
}

/// The photo grows out of its thumbnail, or shrinks back; without one in sight, the browser fades.
void PhotoBrowser::fly(bool opening)
{
    flight.finish();
    const ZoomingPhoto* page = currentPhoto();
    const QPointer<ImageView> source = photos.value(current).source;
    const Action end = opening ? Action() : Action(this, &View::removeFromSuperview);
    if (!page || !source || !source->isVisible()) {
        setAlpha(opening ? 0 : alpha());
        return animateAlpha(opening ? 1 : 0, 250ms, end);
    }

    const Frame small = source->frameInWindow();
    const Frame large = page->imageView()->frameInWindow();
    auto* flyer = add<ImageView>(small, page->imageView()->picture(), ContentMode::Fill);
    pages->hide();
    counter->hide();
    const auto step = [=, this](qreal progress) {
        const qreal presence = opening ? progress : 1 - progress;
        flyer->setFrame(interpolate(small, large, presence));
        setBackgroundColor(QColor::fromRgbF(0, 0, 0, float(presence)));
    };
    const auto landed = [this, flyer] {
        flyer->removeFromSuperview();
        pages->show();
        showCounter();
    };
    flight.start(280ms, {this, step}, opening ? Action(this, landed) : end);
}
