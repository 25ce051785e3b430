#pragma once

#include "Common/http/HttpClient.h"
#include "Common/http/Parameters.h"

struct MultipartFile {
    QString fileName;
    QByteArray contentType;
    QByteArray data;
};

/// A multipart POST: the fields first, then each file as a part named "file".
HttpRequest multipartRequest(const QString& url, const Parameters& fields, const QList<MultipartFile>& files);
