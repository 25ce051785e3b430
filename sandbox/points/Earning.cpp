#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// The mutual-help statistics, offered only to a user.
Reply mutualHelp(Request& r)
{
    if (!r.isLoggedIn())
        return ok(QJsonObject{{"display", false}});
    return ok(QJsonObject{
        {"display", true},
        {"h5_url",
         r.address() + "/pages/mutual-help?title=健康互助&text=回答病友的问题，被采纳即可获得积分。"},
        {"data",
         QJsonObject{
             {"dashang", "3"}, {"dianzan", "12"}, {"huida", "5"}, {"beicaina", "2"}, {"beidianzan", "9"}}},
    });
}

const Topic earning([](Server& server) { server.on("hos/health/huzhu_top.json", mutualHelp); });

} // namespace
} // namespace sandbox
