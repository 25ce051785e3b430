#include "Common/session/ZVUser_Info.h"

#include "Common/Notifications.h"
#include "Common/cache/DefaultsKeys.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/json/Readers.h"
#include "Common/shell/Reminders.h"
#include "platform/core/SecretStore.h"
#include "platform/core/UserDefaults.h"

namespace {

constexpr auto TokenSecret = "token";
constexpr auto NickNameKey = "nick_name";
constexpr auto ImageUrlKey = "img_url";
constexpr auto SpeedBillUserKey = "is_speed_bill_user";

struct StoredField {
    QString ZVUser_Info::*member;
    const char* key;
    const char* replyKey = key;
};

constexpr StoredField StoredFields[] = {
    {&ZVUser_Info::my_User_id, DefaultsKey::UserId, "userid"},
    {&ZVUser_Info::my_card_id, "card_id"},
    {&ZVUser_Info::my_nickName, NickNameKey},
    {&ZVUser_Info::my_realName, "real_name"},
    {&ZVUser_Info::my_email, "email"},
    {&ZVUser_Info::my_cellnumber, DefaultsKey::CellNumber},
    {&ZVUser_Info::my_img_url, ImageUrlKey},
    {&ZVUser_Info::sex, "sex"},
    {&ZVUser_Info::is_speed_bill_user, SpeedBillUserKey},
    {&ZVUser_Info::is_in_hospital, "is_in_hospital"},
    {&ZVUser_Info::speed_bill_is_free, "speed_bill_is_free"},
};

} // namespace

ZVUser_Info::ZVUser_Info()
    : my_isLogin(UserDefaults::flag(DefaultsKey::IsLogin)),
      my_phoneNumber(UserDefaults::text(DefaultsKey::CellNumber))
{
    if (!my_isLogin)
        return;
    for (const StoredField& field : StoredFields)
        this->*field.member = UserDefaults::text(field.key);
    my_token = SecretStore::value(TokenSecret);
}

ZVUser_Info& ZVUser_Info::getUserInfo()
{
    return shared<ZVUser_Info>();
}

bool ZVUser_Info::hasLogin()
{
    return getUserInfo().my_isLogin;
}

bool ZVUser_Info::isMySelf(const QString& userId)
{
    return !userId.isEmpty() && userId == getUserInfo().my_User_id;
}

void ZVUser_Info::loadData(const QJsonValue& user)
{
    if (!user.isObject())
        return;

    for (const StoredField& field : StoredFields)
        this->*field.member = UQstringForKey(user, field.replyKey);
    if (my_nickName.isEmpty())
        my_nickName = my_cellnumber;
    my_phoneNumber = my_cellnumber;
    my_token = UQstringForKey(user, "token");
    is_new = boolForKey(user, "is_new");
    redirect_url = UQstringForKey(user, "redirect_url");
    my_isLogin = true;

    // The token goes first, so that a kill in between never leaves a login without one.
    SecretStore::set(TokenSecret, my_token, SecretStore::WithoutKeyring::KeepInFile);
    QJsonObject entries{{DefaultsKey::IsLogin, true}};
    for (const StoredField& field : StoredFields)
        entries[field.key] = this->*field.member;
    if (!UserDefaults::setAll(entries))
        Notifications::LoginNotKept.post();
}

void ZVUser_Info::logOut()
{
    UserDefaults::set(DefaultsKey::IsLogin, false);
    UserDefaults::remove(DefaultsKey::UserId);
    SecretStore::remove(TokenSecret);
    isSpeedStatus = false;
    ZVCommonTool::cleanAlisa();
    ZVCommonTool::cleanUserName();
    ZVCommonTool::cleanPassword();

    for (const StoredField& field : StoredFields)
        (this->*field.member).clear();
    my_token.clear();
    redirect_url.clear();
    is_in_hospital = "0";
    my_isLogin = false;

    shell::reminders().cancelAllNotificationWhenLogout();
    setPedometerRedIsVisble(false);
}

void ZVUser_Info::setPedometerRedIsVisble(bool visible)
{
    isTimeRed = visible;
    Notifications::ShowAwardRedView.post(visible);
}

void ZVUser_Info::setImageUrl(const QString& url)
{
    my_img_url = url;
    UserDefaults::set(ImageUrlKey, url);
}

void ZVUser_Info::setNick_name(const QString& name)
{
    my_nickName = name;
    UserDefaults::set(NickNameKey, name);
}

void ZVUser_Info::setSpeedBillUser(const QString& flag)
{
    is_speed_bill_user = flag;
    UserDefaults::set(SpeedBillUserKey, flag);
}
