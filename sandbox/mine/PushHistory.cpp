#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Table history(Request& r)
{
    return r.myTable("mine/push-history", "mine/push-history.json");
}

const Topic pushHistory([](Server& server) {
    server.on("V2.0/user/list_my_pushInfo.html", [](Request& r) { return ok(history(r).all()); });
    server.on("V2.0/user/count_my_new_pushInfo.html",
              [](Request& r) { return ok(history(r).where("isread", "0").size()); });
    server.on("V2.0/user/readed_my_new_pushInfo.html", [](Request& r) {
        if (!history(r).update("push_record_id", r["push_record_id"], {{"isread", "1"}}))
            return refuse("消息不存在");
        return ok();
    });
    server.on("V2.0/user/del_my_pushInfo.html", [](Request& r) {
        Table messages = history(r);
        for (const QString& id : r["push_record_ids"].split(',', Qt::SkipEmptyParts))
            messages.remove("push_record_id", id);
        return ok();
    });
});

} // namespace
} // namespace sandbox
