#include "account/register/RegistrationPage.h"

#include "Common/crypto/Digests.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/MyCenter.h"
#include "account/form/Password.h"
#include "api/AccountCalls.h"
#include "ui/overlays/Messages.h"

void RegistrationPage::registerNumber(const routes::VerifiedNumber& number, const QString& password,
                                      const QString& confirmation, const Ending& ending)
{
    Window::current().endEditing();
    if (const auto problem = newPasswordProblem(password, confirmation))
        return toast(*problem);

    const auto store = [ending](const QJsonObject& user) {
        ZVUser_Info::getUserInfo().loadData(user);
        if (ending.followUp)
            ending.followUp();
        shell::myCenter().setLogin_type(LoginType::LoggedIn);
    };
    const auto congratulate = [this, ending, tellOpener = number.loginSuccessBlock] {
        if (!ending.tellsOpenerLast)
            tellOpener();
        routes::push(routes::RegisterSuccess{ending.tellsOpenerLast ? tellOpener : Action()},
                     navigationController());
    };
    showLoadingView("正在注册...");
    HTTPRequest::registrationPassword(md5HexDigest(password), number.my_iphoneNumStr, number.my_verifyNumStr,
                                      {}, number.loginParaDic, whenLoggedIn(store, {this, congratulate}),
                                      whenFailed());
}
