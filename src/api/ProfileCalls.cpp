#include "api/ProfileCalls.h"

#include "Common/session/ZVUser_Info.h"
#include "api/frame/Call.h"

using namespace api;

namespace {

RequestError refreshRefused(const QJsonValue&)
{
    return {.domain = "刷新token失败", .code = RequestError::LoadFailed};
}

} // namespace

void UQHomeRequest::updateUserSex(int sex, Action success, OnError failure)
{
    get(Change, Base::Main, "user/updateUserSex.json", {{"sex", sex}}).done(success, failure);
}

void UQHTTPRequest::refreshUserTokenSuccess(Action success, OnError failure)
{
    if (!ZVUser_Info::hasLogin())
        return;
    get(Change, Base::Main, "user/set_token.json")
        .refusal(refreshRefused)
        .logoutOn401()
        .done(success, failure);
}

void UQHTTPRequest::modifyTheNickname(const QString& nickname, Action success, OnError failure)
{
    get(Change, Base::Main, "user/updateNickName.json", {common::user, {"nick_name", nickname}})
        .done(success, failure);
}

void UQHTTPRequest::comment_popup(OnFlag success, OnError failure)
{
    get(Read, Base::Main, "invite_comment/comment_popup.json",
        {common::mac,
         common::userId,
         common::deviceId,
         common::platformOs,
         {"app_type", "1"},
         common::appVersion,
         common::sn})
        .refusal(TryAgainLater)
        .flag(success, failure);
}
