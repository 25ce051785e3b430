#pragma once

#include "Common/http/RequestError.h"
#include "Common/pictures/UploadPicModel.h"
#include "platform/core/Callback.h"

#include <QObject>

/// The pictures that a user attaches to something written: taken with the camera where there is one or
/// chosen from the album, made ready to send when they are added, previewed and deleted, and uploaded.
///
///     ChosenPictures pictures{{.limit = 9, .order = ChosenPictures::SideBySide}};
///     pictures.add();                 // offers "拍照" and "相册"
///     pictures.upload({this, send}, {this, failed});
class ChosenPictures : public QObject {
public:
    enum Order {
        /// Every picture at once, and all of them again at each attempt.
        SideBySide,
        /// In order, one at a time; a picture uploaded once is not sent again.
        OneAfterAnother,
    };
    struct Rules {
        int limit = 9;
        Order order = SideBySide;
    };

    /// What is sent: at most this wide, and JPEG of this quality within this many bytes.
    static constexpr int GreatestWidth = 1280;
    static constexpr int JpegQuality = 30;
    static constexpr qsizetype MostBytes = 5'242'880;

    explicit ChosenPictures(Rules rules) : rules(rules) {}

    const QList<UploadPicModel>& pictures() const { return arrayPic; }
    int count() const { return int(arrayPic.size()); }
    bool isFull() const { return count() >= rules.limit; }

    /// The action sheet of the camera and the album, or the album alone.
    void add();
    /// Adds a picture as the camera or the album gives it; false, with the user told, when it is too big.
    bool addPicture(const QImage& picture);
    void remove(int index);
    /// Opens the preview at a picture, whose delete button removes the picture on show.
    void preview(int index);

    /// Uploads, and hands on the addresses of all pictures in their order. `failed` hears the first
    /// failure, which ends the attempt: its other replies are ignored, as are those of an attempt that a
    /// new one has replaced or that a deletion has made out of date.
    void upload(Callback<const QStringList&> done, Callback<const RequestError&> failed);
    bool isUploading() const { return uploading; }

    /// The pictures have changed.
    Action changed;

    /// Scaled down to the width that is sent, with its JPEG.
    static UploadPicModel prepared(const QImage& picture);

private:
    void showCamera();
    void pickAssets();
    void addPictures(const QList<QImage>& photos);
    void uploadNext(int attempt);
    void uploadAll(int attempt);
    void finish(int attempt);
    void fail(int attempt, const RequestError& error);

    const Rules rules;
    QList<UploadPicModel> arrayPic;
    int attempt = 0;
    bool uploading = false;
    int awaited = 0;
    Callback<const QStringList&> uploaded;
    Callback<const RequestError&> uploadFailed;
};
