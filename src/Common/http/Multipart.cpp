#include "Common/http/Multipart.h"

#include <QUuid>

namespace {

QByteArray inQuotes(QString name)
{
    return '"' + name.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A").toUtf8() + '"';
}

} // namespace

HttpRequest multipartRequest(const QString& url, const Parameters& fields, const QList<MultipartFile>& files)
{
    const QByteArray boundary = "Boundary" + QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray opening = "--" + boundary + "\r\nContent-Disposition: form-data; name=";

    QByteArray body;
    for (const auto& [key, value] : fields)
        body += opening + inQuotes(key) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    for (const MultipartFile& file : files)
        body += opening + "\"file\"; filename=" + inQuotes(file.fileName)
                + "\r\nContent-Type: " + file.contentType + "\r\n\r\n" + file.data + "\r\n";
    body += "--" + boundary + "--\r\n";

    return {.url = url,
            .method = "POST",
            .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
            .body = body};
}
