#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic todaySign([](Server& server) {
    server.on("V2.0/health_center/todaySign.json", [](Request& r) {
        const QString lastDay = r.myState("points/sign-in").value("day").toString();
        return ok(QJsonObject{{"isSign", lastDay == r.now().date().toString(Qt::ISODate)}});
    });
});

} // namespace
} // namespace sandbox
