#include "community/posts/discussions/DiscussionViews.h"

#include "Common/json/Readers.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"
#include "platform/controls/PhotoBrowser.h"
#include "ui/Theme.h"
#include "ui/factory/Images.h"

#include <cmath>

namespace {

constexpr qreal W = Screen::Width;
constexpr qreal AvatarSize = 30;
constexpr qreal NameLeft = 35;
constexpr qreal LineHeight = 15;
constexpr qreal CounterIcon = 18;
constexpr qreal CounterWidth = 35;
constexpr int MostThumbnails = 3;
constexpr qreal ThumbnailGap = 10;

constexpr TextStyle CounterStyle{.size = Theme::TinySize, .color = Theme::HintText};

} // namespace

UQHotTopicHeadView::UQHotTopicHeadView(const Frame& frame)
    : View(frame),
      imageView(
          add<ImageView>({0, 0, AvatarSize, AvatarSize}, Picture("icon_head-portrait"), ContentMode::Fill)),
      titleLabel(add<Label>({NameLeft, 0, frame.width() - NameLeft, LineHeight}, QString(),
                            TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue})),
      numberLabel(add<Label>({NameLeft, LineHeight, frame.width() - NameLeft, LineHeight}, QString(),
                             TextStyle{.size = Theme::CaptionSize, .color = Theme::HintText}))
{
    imageView->round();
}

UQHotTopicDateView::UQHotTopicDateView(const Frame& frame)
    : View(frame),
      dateLabel(add<Label>({0, 0, (frame.width() - 20) / 3 + 80, Height}, QString(), CounterStyle)),
      eyeLabel(add<Label>({frame.width() - 104, -1, CounterWidth, Height}, QString(), CounterStyle)),
      commentLabel(add<Label>({frame.width() - 33, -2, CounterWidth, Height}, QString(), CounterStyle))
{
    add<ImageView>({frame.width() - 124, 0, CounterIcon, CounterIcon}, Picture("icon_eyes"));
    add<ImageView>({frame.width() - 53, 0, CounterIcon, CounterIcon}, Picture("icon_comments"));
}

qreal UQTopicPhotoView::thumbnailHeight()
{
    return W / 320 * 90;
}

UQTopicPhotoView::UQTopicPhotoView(const Frame& frame) : View(frame) {}

void UQTopicPhotoView::reloadView(const QJsonArray& addresses)
{
    qDeleteAll(thumbnails);
    thumbnails.clear();
    photoItemArray = addresses;
    const qreal side = (frame().width() - 2 * ThumbnailGap) / 3;
    for (int i = 0; i < std::min<int>(MostThumbnails, int(addresses.size())); ++i) {
        auto* thumbnail = add<ImageView>({i * (side + ThumbnailGap), 0, side, thumbnailHeight()}, Picture(),
                                         ContentMode::Fill);
        const QSizeF placeholder(std::floor(side + 0.99), std::floor(thumbnailHeight() + 0.99));
        thumbnail->setImageWithURL(textOf(addresses.at(i)),
                                   ComponentsFactory::drawOriginalImage(placeholder));
        thumbnail->setAccessibleName(QString("图片%1").arg(i + 1));
        thumbnail->setOnTap({this, [this, i] { click(i); }});
        thumbnail->show();
        thumbnails << thumbnail;
    }
}

void UQTopicPhotoView::click(int index)
{
    // Every picture, also those beyond the thumbnails, which have nothing to zoom from.
    QList<Photo> photos;
    for (int i = 0; i < photoItemArray.size(); ++i)
        photos << Photo{.url = textOf(photoItemArray.at(i)),
                        .source = i < thumbnails.size() ? thumbnails[i] : nullptr};
    PhotoBrowser::open(photos, index);
}
