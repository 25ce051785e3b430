#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

const Topic help([](Server& server) {
    server.setting("partners/service_hotline", "400-820-1234");
    server.setting("partners/service_qq", "800012345");
    server.on("V2.0/suggest/problem_list.json", [](Request& r) {
        return ok(r.page(r.list("mine/help-questions.json"), "pageNo", "pageSize"));
    });
    server.on("V2.0/suggest/problem_click.json", [](Request& r) {
        QJsonObject& clicks = r.state("mine/help-clicks");
        clicks[r["problem_id"]] = clicks.value(r["problem_id"]).toInt() + 1;
        return ok();
    });
    // What users have sent, kept as it came.
    server.on("V2.0/suggest/suggest.html", [](Request& r) {
        if (r["content"].trimmed().isEmpty())
            return refuse("反馈内容不能为空");
        r.table("mine/feedback")
            .append({{"id", r.nextId()},
                     {"content", r["content"]},
                     {"contact", r["contact"]},
                     {"link_man", r["link_man"]},
                     {"problem_id", r["problem_id"]},
                     {"network_environment", r["network_environment"]},
                     {"time", r.timestamp()}});
        return ok();
    });
});

} // namespace
} // namespace sandbox
