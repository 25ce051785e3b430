#pragma once

#include <QImage>

/// A picture that the user has chosen for upload.
struct UploadPicModel {
    QImage image;
    QByteArray imageData;
    bool isUpLoad = false;
    /// Where the server has put it.
    QString uploadUrl;
};
