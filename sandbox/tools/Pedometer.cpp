#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

constexpr int StepsForAReward = 10000;

const Topic pedometer([](Server& server) {
    server.on("V2.0/task/dailySportInfo.json", [](Request& r) {
        const bool earned = r.number("stepNum") >= StepsForAReward;
        return ok(QJsonObject{{"receive", earned ? "2" : "1"}, {"amount", earned ? "0.50" : "0"}});
    });
});

} // namespace
} // namespace sandbox
