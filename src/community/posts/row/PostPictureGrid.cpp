#include "community/posts/row/PostPictureGrid.h"

#include "community/posts/row/UQPostTopicImageCell.h"
#include "platform/controls/PhotoBrowser.h"

namespace {

constexpr int Columns = 3;
constexpr qreal Gap = 10;
constexpr qreal TopInset = 5;
constexpr qreal Side = (Screen::Width - (Columns + 1) * Gap) / Columns;

int rowsFor(qsizetype pictureCount)
{
    return int((pictureCount + Columns - 1) / Columns);
}

} // namespace

qreal PostPictureGrid::heightFor(qsizetype pictureCount)
{
    return pictureCount == 0 ? 0 : std::ceil(TopInset + rowsFor(pictureCount) * (Side + Gap) - Gap);
}

PostPictureGrid::PostPictureGrid(const Frame& frame) : View(frame)
{
    setBackgroundColor(Qt::white);
}

void PostPictureGrid::showPictures(const UQCircleContentModel& post)
{
    content = post;
    const QStringList addresses = post.imageUrls();
    setHeight(heightFor(addresses.size()));
    const int cellCount = rowsFor(addresses.size()) * Columns;
    while (cells.size() < cellCount)
        cells << addCell(int(cells.size()));

    for (int index = 0; index < cells.size(); ++index) {
        UQPostTopicImageCell& cell = *cells[index];
        const bool hasPicture = index < addresses.size();
        if (hasPicture)
            cell.showPicture(addresses[index]);
        else
            cell.setPicture({});
        cell.setAccessibleName(hasPicture ? QString("帖子图片%1").arg(index + 1) : "查看帖子");
        cell.setVisible(index < cellCount);
    }
}

UQPostTopicImageCell* PostPictureGrid::addCell(int index)
{
    const int row = index / Columns;
    auto* cell = add<UQPostTopicImageCell>(
        {Gap + index % Columns * (Side + Gap), TopInset + row * (Side + Gap), Side, Side});
    cell->setOnTap({this, [this, index] { cellTapped(index); }});
    return cell;
}

void PostPictureGrid::cellTapped(int index)
{
    const UQCircleContentModel post = content;
    delegate.didTapGridCell(index);
    if (index >= post.imageList.size())
        return delegate.didSelectCircleDetail(post);

    QList<Photo> photos;
    for (const QString& address : post.imageUrls())
        photos.append({.url = address, .source = cells[photos.size()]});
    PhotoBrowser::open(photos, index);
}
