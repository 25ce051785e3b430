#pragma once

#include "Common/pictures/UploadPicModel.h"
#include "platform/core/Callback.h"

#include <QJsonValue>

/// One request of a page for pictures: the user takes a photo or chooses up to three, and they are uploaded
/// in order.
class PhotoUpload : public QObject {
public:
    /// `reply` gets the list of addresses, or null when an upload fails. It is not called when the user
    /// cancels, since pages would read that as a failure.
    explicit PhotoUpload(Callback<const QJsonValue&> reply) : pzCallback(std::move(reply)) {}

    void chooseSource();

    /// The upload is under way, described by the text; and it has ended.
    Callback<const QString&> onBusy;
    Action onIdle;

private:
    void showCamera();
    void pickAssets();
    void addImages(const QList<QImage>& photos);
    UploadPicModel* getNeedUpload();
    void uploadPic();
    void requestInfo();
    void uploadFialse();

    const Callback<const QJsonValue&> pzCallback;
    QList<UploadPicModel> arrayPic;
};
