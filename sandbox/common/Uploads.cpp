#include "sandbox/points/Tasks.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// Keeps the picture of a logged-in user's request and returns its address.
QString keepPicture(Request& r)
{
    r.user();
    const QByteArray picture = r.files.value(0).data;
    if (QImage::fromData(picture).isNull())
        throw refuse("请选择要上传的图片");
    return r.address() + "/uploads/" + QString::number(r.backend.keepUpload(picture));
}

const Topic uploads([](Server& server) {
    server.on("V2.0/helpTalk/uploadImg.html", [](Request& r) { return ok(keepPicture(r)); });
    server.on("V2.0/user/uploadImg.html", [](Request& r) {
        const QString address = keepPicture(r);
        r.accounts().update(r.userId(), {{"img_url", address}});
        finishTask(r, Task::Avatar);
        return ok(address);
    });
    server.on("uploads/{number}", [](Request& r) {
        const QByteArray picture = r.backend.upload(r.number("number"));
        if (picture.isEmpty())
            return notFound();
        return Reply{picture, picture.startsWith("\x89PNG") ? "image/png" : "image/jpeg"};
    });
});

} // namespace
} // namespace sandbox
