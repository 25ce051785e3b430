#include "account/profile/ProfileChanges.h"

#include "Common/session/ZVUser_Info.h"
#include "account/form/FormMessages.h"
#include "api/AccountCalls.h"
#include "api/ProfileCalls.h"
#include "models/HealthTaskList.h"
#include "ui/factory/Prompts.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr int AvatarTask = 2;
constexpr int NicknameTask = 6;

void toastFailure(const QString& reason)
{
    toast(reason.isEmpty() ? "头像上传失败" : reason);
}

void avatarAnswered(const QString& address)
{
    if (address.isEmpty())
        return toastFailure({});
    ZVUser_Info::getUserInfo().setImageUrl(address);
    toast("头像上传成功");
    PublicConfig::finshTaskOfAlertView(AvatarTask);
}

void avatarFailed(const RequestError& error)
{
    if (error.isRefusal())
        return toastFailure(error.errorMsg);
    if (!error.isUnauthorized()) {
        ComponentsFactory::setTokenInvalidViewIsShow(false);
        toastFailure(error.message());
    } else if (!ComponentsFactory::tokenInvalidViewIsShow()) {
        ComponentsFactory::showTokenLoseAlert({appLifetime(), ComponentsFactory::tokenInvalid});
    }
}

/// Whether the user who is logged in now still is; a late reply must not change another's session.
auto sameUser()
{
    return
        [id = ZVUser_Info::getUserInfo().my_User_id] { return ZVUser_Info::getUserInfo().my_User_id == id; };
}

} // namespace

void ProfileChanges::uploadAvatar(const QImage& picture, const Action& ended)
{
    const auto ending = [ended, isSameUser = sameUser()](auto handle) {
        return [=](const auto& outcome) {
            if (isSameUser())
                handle(outcome);
            ended();
        };
    };
    HTTPRequest::uploadImg(picture, {appLifetime(), ending(avatarAnswered)},
                           {appLifetime(), ending(avatarFailed)});
}

void ProfileChanges::saveNickname(const QString& nickname, const Action& saved,
                                  const Callback<const QString&>& failed)
{
    const auto answered = [=, isSameUser = sameUser()] {
        if (isSameUser()) {
            ZVUser_Info::getUserInfo().setNick_name(nickname);
            PublicConfig::finshTaskOfAlertView(NicknameTask);
        }
        saved();
    };
    UQHTTPRequest::modifyTheNickname(
        nickname, {appLifetime(), answered},
        {appLifetime(), [failed](const RequestError& error) { failed(failureText(error)); }});
}
