#include "account/profile/ProfilePage.h"

#include "Common/session/ZVUser_Info.h"
#include "account/profile/PictureCropPage.h"
#include "account/profile/ProfileChanges.h"
#include "platform/controls/Alert.h"
#include "platform/controls/ImageView.h"
#include "platform/device/Album.h"
#include "platform/device/Camera.h"
#include "ui/overlays/Messages.h"

ImageView* ProfilePage::addAvatar(View& host, const Frame& frame)
{
    userImage = host.add<ImageView>(frame)->round();
    showAvatar();
    return userImage;
}

void ProfilePage::selectImage()
{
    const auto fromCamera = [this] {
        if (Device::hasCamera())
            Device::takePhoto({this, &ProfilePage::crop});
    };
    const auto fromAlbum = [this] {
        Album::pickPhotos({.onPicked = {this, [this](const QList<QImage>& photos) { crop(photos.first()); }},
                           .onUnreadable = {this, &toastUnreadablePictures}});
    };
    showActionSheet({},
                    {{"拍照", {this, fromCamera}}, {"从相册选择", {this, fromAlbum}}, AlertAction::cancel()});
}

void ProfilePage::crop(const QImage& photo)
{
    Window::current().present(new PictureCropPage(photo, {this, &ProfilePage::upload}));
}

void ProfilePage::upload(const QImage& picture)
{
    showLoadingView("正在上传头像...");
    ProfileChanges::uploadAvatar(picture, {this, [this] {
                                               removeLoadingView();
                                               showAvatar();
                                           }});
}

void ProfilePage::showAvatar()
{
    userImage->setImageWithURL(ZVUser_Info::getUserInfo().my_img_url, "CenterTItleImage");
}
