#include "sandbox/server/Server.h"

namespace sandbox {
namespace {

// The refusals that the login screen tells apart.
const QString NoPassword = "20003";
const QString WrongPassword = "20005";

// What an SMS code is asked for.
const QString ForRegistering = "0";
const QString ForResetting = "1";

QString idOf(const QJsonObject& account)
{
    return account["userid"].toString();
}

QString phoneOf(Request& r)
{
    static const QRegularExpression mobileNumber(R"(^1\d{10}$)");
    if (!mobileNumber.match(r["cellnumber"]).hasMatch())
        throw refuse("手机号码格式不正确！");
    return r["cellnumber"];
}

QJsonObject registeredAccount(Request& r)
{
    const QJsonObject account = r.accounts().withPhone(phoneOf(r));
    if (account.isEmpty())
        throw refuse("该手机号尚未注册！");
    return account;
}

/// A number that has only ever logged in by SMS code may still register, and so set a password.
void requireUnregistered(Request& r)
{
    if (r.accounts().hasPassword(idOf(r.accounts().withPhone(phoneOf(r)))))
        throw refuse("该手机号已注册，请直接登录！");
}

void requireSmsCode(Request& r)
{
    if (!r.accounts().isSmsCode(phoneOf(r), r["valicode"]))
        throw refuse("验证码错误或已过期！");
}

QString passwordIn(Request& r, const QString& key)
{
    if (r[key].isEmpty())
        throw refuse("密码不能为空！");
    return r[key];
}

Reply loginReply(Request& r, const QJsonObject& account, bool isNew = false)
{
    return ok(merged(account, {{"is_new", isNew ? "1" : "0"}, {"redirect_url", r["redirect_url"]}}));
}

/// Uses the code up, makes the account where there is none, and sets the password when one is given.
Reply logInByCode(Request& r, const QString& password = {})
{
    requireSmsCode(r);
    Accounts accounts = r.accounts();
    accounts.forgetSmsCode(phoneOf(r));
    const QJsonObject known = accounts.withPhone(phoneOf(r));
    const QJsonObject account = known.isEmpty() ? accounts.create(phoneOf(r)) : known;
    if (!password.isEmpty())
        accounts.setPassword(idOf(account), password);
    return loginReply(r, account, known.isEmpty());
}

Reply logInByPassword(Request& r)
{
    const QJsonObject account = registeredAccount(r);
    if (!r.accounts().hasPassword(idOf(account)))
        return refuse("该账号未设定密码！", NoPassword);
    if (!r.accounts().isPassword(idOf(account), r["password"]))
        return refuse("密码不正确！", WrongPassword);
    return loginReply(r, account);
}

Reply sendCode(Request& r)
{
    if (r["type"] == ForRegistering)
        requireUnregistered(r);
    if (r["type"] == ForResetting)
        registeredAccount(r);
    r.accounts().sendSmsCode(phoneOf(r));
    return ok();
}

Reply changePassword(Request& r)
{
    if (!r.accounts().isPassword(r.userId(), r["pre_pwd"]))
        return refuse("原密码不正确！", WrongPassword);
    r.accounts().setPassword(r.userId(), passwordIn(r, "new_pwd"));
    return ok();
}

Reply confirmLogin(Request& r)
{
    r.user();
    return ok();
}

const Topic login([](Server& server) {
    server.on("V2.0/valicode/getcode.html", sendCode);
    server.on("V2.0/valicode/tmp_getcode.html", sendCode);
    server.on("V2.0/valicode/confirm_valicode.html", [](Request& r) {
        requireSmsCode(r);
        return ok();
    });

    server.on("V2.0/user/login.html", logInByPassword);
    server.on("V2.0/user/fast_register.html", [](Request& r) { return logInByCode(r); });
    server.on("V2.0/user/register.html", [](Request& r) {
        requireUnregistered(r);
        return logInByCode(r, passwordIn(r, "password"));
    });
    server.on("V2.0/user/resetpwd.html", [](Request& r) {
        registeredAccount(r);
        return logInByCode(r, passwordIn(r, "password"));
    });
    server.on("V2.0/user/changepwd.html", changePassword);
    server.on("V2.0/user/getInvitationCode.html", [](Request& r) { return ok("QR" + r.userId()); });

    server.on("V2.0/user/loginSuccessUpload.html", confirmLogin);
    server.on("V2.0/user/set_token.json", confirmLogin);
    server.on("V2.0/user/logout.html", [](Request& r) {
        if (r.isLoggedIn())
            r.accounts().renewToken(r.userId());
        return ok();
    });
});

} // namespace
} // namespace sandbox
