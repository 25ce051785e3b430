#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Reply nothing(Request&)
{
    return ok(QJsonArray());
}

// Start-up asks these of every feature. They are patterns, so a feature's own handler comes first.
const Topic startUp([](Server& server) {
    for (const char* list : {"banner/ad_blacklist", "helpTalk/talk_tags", "health_center/health_task"})
        server.on(QString("V2.0/%1.{format}").arg(list), nothing);
    for (const char* record : {"get_ifNetOpened", "user/user_network_speed", "user/get_jpush_info"})
        server.on(QString("V2.0/%1.{format}").arg(record), [](Request&) { return ok(); });
});

} // namespace
} // namespace sandbox
