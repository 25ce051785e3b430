#include "sandbox/common/SamplePage.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

/// Refuses a visitor as the game's calls do.
void needsUser(const Request& r)
{
    if (!r.isLoggedIn())
        throw refuse("请先登录", "401");
}

Reply restTreasure(Request& r)
{
    needsUser(r);
    const QJsonObject& state = r.myState("points/treasure");
    return ok(QJsonObject{{"restMoney", state.contains("rest") ? state["rest"] : QJsonValue(12.5)}});
}

Reply treasureList(Request& r)
{
    needsUser(r);
    return ok(r.page(r.list("points/treasures.json"), "pageNo", "pageSize"));
}

const Topic earlyBird([](Server& server) {
    server.on("V2.0/yiyuan/getMyRestTreasure.json", restTreasure);
    server.on("V2.0/yiyuan/getMyTreasureList.json", treasureList);
    server.on("h5/health_info.html", [](Request& r) {
        return samplePage(r, "规则说明",
                          paragraphs({"每期活动需连续3天在规定时间内签到，完成后即可瓜分奖金池。",
                                      "奖金实时存入我的财富，满1元即可提现到支付宝。"}));
    });
});

} // namespace
} // namespace sandbox
