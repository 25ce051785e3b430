#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Reply nothing(Request&)
{
    return ok(QJsonArray());
}

// Start-up asks these of every feature. They are patterns, so a feature's own handler comes first.
const Topic startUp([](Server& server) {
    for (const char* list : {"banner/ad_blacklist", "helpTalk/talk_tags"})
        server.on(QString("V2.0/%1.{format}").arg(list), nothing);
    server.on("V2.0/user/get_jpush_info.{format}", [](Request&) { return ok(); });
});

} // namespace
} // namespace sandbox
