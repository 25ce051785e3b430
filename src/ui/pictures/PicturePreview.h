#pragma once

#include "ui/page/ZVSuperViewController.h"

class ChosenPictures;
class PhotoBrowser;

/// The chosen pictures one at a time, with a button that deletes the one on show; it closes when none is
/// left.
class PicturePreview : public ZVSuperViewController {
public:
    PicturePreview(ChosenPictures* pictures, int index) : pictures(pictures), selectPic(index) {}

    int shownIndex() const;

protected:
    void viewDidLoad() override;

private:
    void showPhotos(int index);
    void deleteAction();
    void deleteShown();

    QPointer<ChosenPictures> pictures;
    int selectPic = 0;
    PhotoBrowser* photoBrowser = nullptr;
};
