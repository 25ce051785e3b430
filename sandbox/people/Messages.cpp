#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The sample rows say "ME" where the caller's own id belongs.
QJsonValue asCaller(const QJsonValue& value, const QString& userId)
{
    if (value.isString())
        return QJsonValue(value.toString().replace("ME", userId));
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = asCaller(it.value(), userId);
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue item : value.toArray())
            array << asCaller(item, userId);
        return array;
    }
    return value;
}

Handler pagedMessages(const QString& name)
{
    return [name](Request& r) {
        const QJsonArray rows = r.myTable("people/" + name, "people/" + name + ".json").all();
        return ok(asCaller(r.page(rows, "pageNo", "pageSize"), r.userId()));
    };
}

const Topic messages([](Server& server) {
    server.on("V2.0/circle/mineBeiReplyList.json", pagedMessages("received-replies"));
    server.on("V2.0/circle/mineReplyList.json", pagedMessages("my-replies"));
});

} // namespace
} // namespace sandbox
