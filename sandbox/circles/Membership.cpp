#include "sandbox/circles/Community.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

using namespace community;

QJsonArray myCircles(Request& r)
{
    return where(shownCircles(r), "status", 1);
}

const Topic membership([](Server& server) {
    server.on("V2.0/circle/giveMeCircleList.json", [](Request& r) { return ok(myCircles(r)); });
    server.on("V2.0/circle/myCircleList.json", [](Request& r) { return ok(myCircles(r)); });
    server.on("V2.0/circle/myCircleCount.json", [](Request& r) { return ok(myCircles(r).size()); });
    server.on("V2.0/circle/hotCircleList.json",
              [](Request& r) { return ok(slice(where(shownCircles(r), "status", 0), 0, 8)); });

    // `status` is the state before the change.
    server.on("V2.0/circle/addQuanziOrExit.json", [](Request& r) {
        if (find(shownCircles(r), "id", r["type_id"]).isEmpty())
            return refuse("该圈子不存在");
        setBond(r, Bond::Membership, r["type_id"], r.number("status") == 0);
        return ok();
    });
});

} // namespace
} // namespace sandbox
