#include "api/AccountCalls.h"

#include "Common/json/Readers.h"
#include "api/frame/Call.h"
#include "api/frame/PictureUpload.h"

using namespace api;

namespace {

constexpr int AvatarQuality = 30;
const QString InvitationCodeKey = QStringLiteral("507018");
const Field Installation{"deviceid", Current::DeviceId};

Call withExtras(Effect effect, const QString& path, Fields fields, const QJsonObject& extras)
{
    for (const QString& key : extras.keys()) {
        if (std::ranges::find(fields, key, &Field::key) == fields.end())
            fields.append({key, UQstringForKey(extras, key)});
    }
    return get(effect, Base::Main, path, fields);
}

Fields credentials(const QString& phone, const QString& password)
{
    return {{"password", password}, {"cellnumber", phone}, Installation, common::connection};
}

} // namespace

void HTTPRequest::loginWithUser_id(const QString& phone, const QString& password, const QJsonObject& extras,
                                   OnReply success, OnError failure)
{
    withExtras(Change, "user/login.html", credentials(phone, password), extras).result(success, failure);
}

void HTTPRequest::loginWithUser_id(const QString& phone, const QString& password, OnReply success,
                                   OnError failure)
{
    loginWithUser_id(phone, password, {}, success, failure);
}

void HTTPRequest::hosUserLoginWithUser_id(const QString& phone, const QString& password,
                                          const QJsonObject& extras, OnReply success, OnError failure)
{
    withExtras(Change, "user/login.html", credentials(phone, password) << Field("from_zhuyuan", "1"), extras)
        .result(success, failure);
}

void HTTPRequest::loginSuccessUploadWithUser_id(const QString& userId, const QString& pushAlias,
                                                const QString& token, const QString& registrationId,
                                                Action success, OnError failure)
{
    get(Change, Base::Main, "user/loginSuccessUpload.html",
        {{"user_id", userId},
         {"alias", pushAlias},
         {"token", token},
         common::platformOs,
         {"registrationID", registrationId},
         common::mac,
         common::sn})
        .done(success, failure);
}

void HTTPRequest::logOutWith(Action success, OnError failure)
{
    get(Change, Base::Main, "user/logout.html", {common::deviceId, common::user, common::connection})
        .refusal(ServerFault)
        .done(success, failure);
}

void HTTPRequest::registrationPassword(const QString& password, const QString& phone, const QString& smsCode,
                                       const QString& invitationCode, const QJsonObject& extras,
                                       OnReply success, OnError failure)
{
    withExtras(Change, "user/register.html",
               {{"cellnumber", phone},
                {"password", password},
                Installation,
                {"valicode", smsCode},
                {InvitationCodeKey, invitationCode},
                common::connection},
               extras)
        .result(success, failure);
}

void HTTPRequest::promptRegistration(const QString& phone, const QString& smsCode,
                                     const QString& invitationCode, const QJsonObject& extras,
                                     OnReply success, OnError failure)
{
    withExtras(Change, "user/fast_register.html",
               {Installation,
                {"cellnumber", phone},
                {"valicode", smsCode},
                {InvitationCodeKey, invitationCode},
                common::connection,
                {"from", "1"}},
               extras)
        .result(success, failure);
}

void HTTPRequest::getInvitationCodel(OnReply success, OnError failure)
{
    get(Read, Base::Main, "user/getInvitationCode.html").refusal(ServerFault).result(success, failure);
}

void HTTPRequest::modifyPassword(const QString& userId, const QString& token, const QString& newPassword,
                                 const QString& previousPassword, Action success, OnError failure)
{
    get(Change, Base::Main, "user/changepwd.html",
        {{"user_id", userId}, {"token", token}, {"new_pwd", newPassword}, {"pre_pwd", previousPassword}})
        .done(success, failure);
}

void HTTPRequest::forgotPasswordPhone(const QString& phone, const QString& newPassword,
                                      const QString& smsCode, const QJsonObject& extras, OnReply success,
                                      OnError failure)
{
    withExtras(Change, "user/resetpwd.html",
               {{"cellnumber", phone}, {"password", newPassword}, {"valicode", smsCode}}, extras)
        .result(success, failure);
}

void HTTPRequest::getValicodeWithPhone(const QString& phone, const QString& type, Action success,
                                       OnError failure)
{
    get(Change, Base::Main, "valicode/getcode.html", {{"cellnumber", phone}, {"type", type}})
        .done(success, failure);
}

void HTTPRequest::tempGetValicodeWithPhone(const QString& phone, const QString& type, Action success,
                                           OnError failure)
{
    get(Change, Base::Main, "valicode/tmp_getcode.html", {{"cellnumber", phone}, {"type", type}})
        .done(success, failure);
}

void HTTPRequest::realValicodeWithPhone(const QString& phone, const QString& type, const QString& smsCode,
                                        Action success, OnError failure)
{
    get(Change, Base::Main, "valicode/confirm_valicode.html",
        {{"cellnumber", phone}, {"type", type}, {"valicode", smsCode}})
        .done(success, failure);
}

void HTTPRequest::uploadImg(const QImage& picture, OnText success, OnError failure)
{
    const OnReply address{appLifetime(), [success](const QJsonValue& result) { success(result.toString()); }};
    uploadPicture("user/uploadImg.html", encodedPicture(picture, "JPEG", AvatarQuality), "头像上传失败",
                  address, failure);
}
