#include "sandbox/points/Tasks.h"
#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

Reply changeNickname(Request& r)
{
    if (r["nick_name"].isEmpty())
        return refuse("昵称不能为空");
    if (r["nick_name"].contains("管理员"))
        return refuse("该昵称不可使用，请换一个");
    r.accounts().update(r.userId(), {{"nick_name", r["nick_name"]}});
    finishTask(r, Task::Nickname);
    return ok();
}

Reply changeSex(Request& r)
{
    if (r["sex"] != "1" && r["sex"] != "2")
        return refuse("性别有误");
    r.accounts().update(r.userId(), {{"sex", r["sex"]}});
    return ok();
}

/// Goes round the list, so that two taps never give the same name.
Reply suggestNickname(Request& r)
{
    const QJsonArray names = r.data("account/new-user.json")["nicknames"].toArray();
    QJsonObject& suggestions = r.myState("account/suggestions");
    const int turn = suggestions["count"].toInt();
    suggestions["count"] = turn + 1;
    return ok(QJsonObject{{"nick_name", names[turn % names.size()]}});
}

/// The ids are the whole query: "12,3,7".
Reply saveInterests(Request& r)
{
    r.myState("account/interests")["ids"] = r.target.section('?', 1);
    return ok();
}

const Topic profile([](Server& server) {
    server.on("V2.0/user/updateNickName.json", changeNickname);
    server.on("V2.0/user/updateUserSex.json", changeSex);
    server.on("V2.0/user/getRandomName.json", suggestNickname);
    server.on("V2.0/user/new_user_guide.json",
              [](Request& r) { return ok(r.data("account/new-user.json")["topics"]); });
    server.on("V2.0/user/save_user_keyword.json", saveInterests);
});

} // namespace
} // namespace sandbox
