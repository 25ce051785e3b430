#include "ui/pictures/PicturePreview.h"

#include "platform/controls/Alert.h"
#include "platform/controls/PhotoBrowser.h"
#include "ui/pictures/ChosenPictures.h"

void PicturePreview::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    setCurrentTitle("预览");
    setBackgroundColor(Qt::black);
    photoBrowser =
        add<PhotoBrowser>({0, Screen::NavBarHeight, Screen::Width, Screen::Height - Screen::NavBarHeight});
    setRightBy(Picture("ic_menu_delete"), "删除", {this, &PicturePreview::deleteAction});
    showPhotos(selectPic);
}

int PicturePreview::shownIndex() const
{
    return photoBrowser ? photoBrowser->currentIndex() : selectPic;
}

void PicturePreview::showPhotos(int index)
{
    if (!pictures || pictures->count() == 0)
        return close();
    QList<Photo> photos;
    for (const UploadPicModel& picture : pictures->pictures())
        photos << Photo{.picture = Picture(picture.image)};
    index = std::clamp(index, 0, int(photos.size()) - 1);
    photoBrowser->setPhotos(photos, index);
}

void PicturePreview::deleteAction()
{
    showActionSheet(
        "你确实要删除图片吗",
        {AlertAction::destructive("删除图片", {this, &PicturePreview::deleteShown}), AlertAction::cancel()});
}

void PicturePreview::deleteShown()
{
    if (!pictures)
        return close();
    // The picture on show, whichever the preview was opened on.
    const int shown = shownIndex();
    pictures->remove(shown);
    showPhotos(shown);
}
