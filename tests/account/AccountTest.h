#pragma once

#include "Common/Notifications.h"
#include "Common/session/ZVUser_Info.h"
#include "routes/AccountRoutes.h"
#include "support/app/PageTest.h"

/// Opens the login as a gate does, and counts what the opener is told.
class AccountTest : public PageTest {
protected:
    static inline const QString Phone = "13800138000";

    static ZVUser_Info& user() { return ZVUser_Info::getUserInfo(); }
    Action countLogin()
    {
        return {&owner, [this] { ++logins; }};
    }

    void openLogin()
    {
        open(routes::PromptLogin{.loginSuccess = countLogin(),
                                 .waiverSuccess = {&owner, [this] { ++waivers; }}});
    }

    void askForCode()
    {
        type("请输入手机号", Phone);
        tap("发送验证码");
    }

    /// From the SMS login page, up to the tap on "登录".
    void logInByPassword(const QString& password = "123456")
    {
        tap("密码登录");
        if (!showsNow("138 0013 8000"))
            type("请输入手机号", Phone);
        type("请输入密码", password);
        tap("登录");
    }

    int logins = 0;
    int waivers = 0;
};
