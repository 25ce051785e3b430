#include "web/bridge/PhotoUpload.h"

#include "api/QuestionSubmissionCalls.h"
#include "api/frame/PictureUpload.h"
#include "platform/controls/Alert.h"
#include "platform/core/Background.h"
#include "platform/device/Album.h"
#include "platform/device/Camera.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int MostPictures = 3;
constexpr int GreatestWidth = 1280;
constexpr int JpegQuality = 30;

QList<UploadPicModel> reduced(const QList<QImage>& photos)
{
    QList<UploadPicModel> pictures;
    for (QImage photo : photos) {
        if (photo.width() > GreatestWidth)
            photo = photo.scaledToWidth(GreatestWidth, Qt::SmoothTransformation);
        pictures.append({photo, api::encodedPicture(photo, "JPEG", JpegQuality).value_or(QByteArray())});
    }
    return pictures;
}

} // namespace

void PhotoUpload::chooseSource()
{
    if (!Device::hasCamera())
        return pickAssets();
    showActionSheet({}, {{"拍照", {this, &PhotoUpload::showCamera}},
                         {"相册", {this, &PhotoUpload::pickAssets}},
                         AlertAction::cancel()});
}

void PhotoUpload::showCamera()
{
    Device::takePhoto({this, [this](const QImage& photo) {
                           Album::save(photo);
                           addImages({photo});
                       }});
}

void PhotoUpload::pickAssets()
{
    Album::pickPhotos({.limit = MostPictures,
                       .onPicked = {this, &PhotoUpload::addImages},
                       .onTooMany = {this, [] { toastInCenter("图片最多能上传3张图片"); }},
                       .onUnreadable = {this, &toastUnreadablePictures}});
}

void PhotoUpload::addImages(const QList<QImage>& photos)
{
    onBusy("上传图片中...");
    inBackground(
        this, [photos] { return reduced(photos); },
        [this](const QList<UploadPicModel>& pictures) {
            arrayPic = pictures;
            uploadPic();
        });
}

UploadPicModel* PhotoUpload::getNeedUpload()
{
    const auto pending = std::ranges::find(arrayPic, false, &UploadPicModel::isUpLoad);
    return pending == arrayPic.end() ? nullptr : &*pending;
}

void PhotoUpload::uploadPic()
{
    const UploadPicModel* next = getNeedUpload();
    if (!next)
        return requestInfo();

    const auto answered = [this](const QString& address) {
        if (address.isEmpty())
            return uploadFialse();
        UploadPicModel* picture = getNeedUpload();
        picture->uploadUrl = address;
        picture->isUpLoad = true;
        uploadPic();
    };
    HTTPRequest::uploadhelpTalkImg(next->imageData, {this, answered}, {this, &PhotoUpload::uploadFialse});
}

void PhotoUpload::requestInfo()
{
    QJsonArray addresses;
    for (const UploadPicModel& picture : std::exchange(arrayPic, {}))
        addresses.append(picture.uploadUrl);
    onIdle();
    pzCallback(addresses);
}

void PhotoUpload::uploadFialse()
{
    arrayPic.clear();
    onIdle();
    toastInCenter("图片上传失败");
    pzCallback({});
}
