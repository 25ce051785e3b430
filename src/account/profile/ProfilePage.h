#pragma once

#include "ui/page/ZVSuperViewController.h"

class ImageView;

/// A page on which the user can change the avatar.
class ProfilePage : public ZVSuperViewController {
protected:
    /// Adds the round avatar, which shows the session's picture from then on.
    ImageView* addAvatar(View& host, const Frame& frame);
    /// Camera or album, cropping, and the upload.
    void selectImage();

private:
    void crop(const QImage& photo);
    void upload(const QImage& picture);
    void showAvatar();

    ImageView* userImage = nullptr;
};
