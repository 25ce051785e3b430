#include "ui/pictures/ChosenPictures.h"

#include "api/QuestionSubmissionCalls.h"
#include "api/frame/PictureUpload.h"
#include "platform/controls/Alert.h"
#include "platform/core/Background.h"
#include "platform/device/Album.h"
#include "platform/device/Camera.h"
#include "routes/Routes.h"
#include "ui/overlays/Messages.h"
#include "ui/pictures/PicturePreview.h"

UploadPicModel ChosenPictures::prepared(const QImage& picture)
{
    // The album and the camera give pictures upright already.
    QImage sent = picture;
    if (sent.width() > GreatestWidth)
        sent = sent.scaled(GreatestWidth, qRound(qreal(sent.height()) * GreatestWidth / sent.width()),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {sent, api::encodedPicture(sent, "JPEG", JpegQuality).value_or(QByteArray())};
}

void ChosenPictures::add()
{
    if (isFull())
        return;
    if (!Device::hasCamera())
        return pickAssets();
    showActionSheet({}, {{"拍照", {this, &ChosenPictures::showCamera}},
                         {"相册", {this, &ChosenPictures::pickAssets}},
                         AlertAction::cancel()});
}

void ChosenPictures::showCamera()
{
    Device::takePhoto({this, [this](const QImage& photo) { addPictures({photo}); }});
}

void ChosenPictures::pickAssets()
{
    const QString tooMany = QString("图片最多能上传%1张图片").arg(rules.limit);
    Album::pickPhotos({.limit = rules.limit - count(),
                       .onPicked = {this, &ChosenPictures::addPictures},
                       .onTooMany = {this, [tooMany] { toastInCenter(tooMany); }},
                       .onUnreadable = {this, &toastUnreadablePictures}});
}

void ChosenPictures::addPictures(const QList<QImage>& photos)
{
    inBackground(
        this,
        [photos] {
            QList<UploadPicModel> made;
            for (const QImage& photo : photos)
                made << prepared(photo);
            return made;
        },
        [this](const QList<UploadPicModel>& made) {
            bool added = false;
            for (const UploadPicModel& picture : made) {
                if (isFull())
                    break;
                if (picture.imageData.isEmpty()) {
                    toastInCenter("图片无法读取");
                    continue;
                }
                if (picture.imageData.size() > MostBytes) {
                    toastInCenter("图文图片单个图片不能超过5m");
                    continue;
                }
                arrayPic << picture;
                added = true;
            }
            if (added)
                changed();
        });
}

bool ChosenPictures::addPicture(const QImage& picture)
{
    const UploadPicModel made = prepared(picture);
    if (isFull())
        return false;
    if (made.imageData.isEmpty() || made.imageData.size() > MostBytes) {
        toastInCenter(made.imageData.isEmpty() ? "图片无法读取" : "图文图片单个图片不能超过5m");
        return false;
    }
    arrayPic << made;
    changed();
    return true;
}

void ChosenPictures::remove(int index)
{
    if (index < 0 || index >= count())
        return;
    arrayPic.removeAt(index);
    // An upload under way was for the pictures as they were.
    if (uploading)
        fail(attempt, RequestError::refusal("图片上传失败"));
    changed();
}

void ChosenPictures::preview(int index)
{
    routes::mainNav()->push(new PicturePreview(this, index));
}

void ChosenPictures::upload(Callback<const QStringList&> done, Callback<const RequestError&> failed)
{
    uploaded = std::move(done);
    uploadFailed = std::move(failed);
    uploading = true;
    ++attempt;
    if (rules.order == SideBySide)
        return uploadAll(attempt);
    uploadNext(attempt);
}

void ChosenPictures::uploadAll(int current)
{
    awaited = count();
    if (awaited == 0)
        return finish(current);
    for (UploadPicModel& picture : arrayPic) {
        picture.isUpLoad = false;
        picture.uploadUrl.clear();
    }
    for (int index = 0; index < count(); ++index) {
        HTTPRequest::uploadhelpTalkImg(
            arrayPic[index].imageData,
            {this,
             [this, current, index](const QString& address) {
                 if (current != attempt || !uploading)
                     return;
                 arrayPic[index].uploadUrl = address;
                 arrayPic[index].isUpLoad = true;
                 if (--awaited == 0)
                     finish(current);
             }},
            {this, [this, current](const RequestError& error) { fail(current, error); }});
    }
}

void ChosenPictures::uploadNext(int current)
{
    const auto pending = std::ranges::find(arrayPic, false, &UploadPicModel::isUpLoad);
    if (pending == arrayPic.end())
        return finish(current);
    const int index = int(pending - arrayPic.begin());
    HTTPRequest::uploadhelpTalkImg(
        pending->imageData,
        {this,
         [this, current, index](const QString& address) {
             if (current != attempt || !uploading)
                 return;
             arrayPic[index].uploadUrl = address;
             arrayPic[index].isUpLoad = true;
             uploadNext(current);
         }},
        {this, [this, current](const RequestError& error) { fail(current, error); }});
}

void ChosenPictures::finish(int current)
{
    if (current != attempt || !uploading)
        return;
    uploading = false;
    QStringList addresses;
    for (const UploadPicModel& picture : arrayPic)
        addresses << picture.uploadUrl;
    uploaded(addresses);
}

void ChosenPictures::fail(int current, const RequestError& error)
{
    if (current != attempt || !uploading)
        return;
    uploading = false;
    uploadFailed(error);
}
