#include "account/reset/ZVReSetPwdViewController.h"

#include "Common/Notifications.h"
#include "Common/crypto/Digests.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Network.h"
#include "account/form/AccountField.h"
#include "account/form/FormLayout.h"
#include "account/form/Password.h"
#include "account/login/LoginSteps.h"
#include "api/AccountCalls.h"
#include "services/HealthTasks.h"
#include "ui/overlays/Messages.h"

namespace {

void storeLogin(const QJsonObject& user, const QString& phone)
{
    toast("恭喜您，密码重置成功");
    LoginSteps::storeSession(user);
    LoginSteps::registerPushAlias(phone);
    PublicConfig::requestHealthTaskList();
    Notifications::LoginSuccess.post();
}

} // namespace

void ZVReSetPwdViewController::viewDidLoad()
{
    AccountPage::viewDidLoad();
    analyticsName = "重置密码";
    setCurrentTitle("找回密码");
    setLeftWithXX();

    using namespace FormLayout;
    my_PasswdTextfiled =
        uqBgView()->add<PasswordField>({Margin, FirstFieldTop, Width, FieldHeight}, "请输入新密码");
    uqBgView()->add<Hairline>({Margin, FirstLineTop, Width, Hairline::Thickness});
    Button* button = addSubmitButton({Margin, 87, Width, SubmitHeight}, "重置密码",
                                     {this, &ZVReSetPwdViewController::submit});
    button->setEnabled(false);
    my_PasswdTextfiled->onChange = {button,
                                    [button](const QString& text) { button->setEnabled(!text.isEmpty()); }};
    my_PasswdTextfiled->onReturn = {this, &ZVReSetPwdViewController::submit};
}

void ZVReSetPwdViewController::viewDidAppear()
{
    my_PasswdTextfiled->beginEditing();
}

void ZVReSetPwdViewController::submit()
{
    Window::current().endEditing();
    const QString password = my_PasswdTextfiled->text();
    if (const auto problem = newPasswordProblem(password))
        return toast(*problem);

    showLoadingView("正在重置密码...");
    const auto store = [phone = number.my_iphoneNumStr](const QJsonObject& user) { storeLogin(user, phone); };
    HTTPRequest::forgotPasswordPhone(
        number.my_iphoneNumStr, md5HexDigest(password), number.my_verifyNumStr, number.loginParaDic,
        whenLoggedIn(store, {this, &ZVReSetPwdViewController::leave}), whenFailed());
}

void ZVReSetPwdViewController::leave()
{
    LoginSteps::tellOpener(number.loginSuccessBlock);
    if (ZVUser_Info::getUserInfo().is_new) {
        shell::network().startNetWorkRequest();
        routes::push(routes::NewUserProfile{}, navigationController());
    } else if (!number.loginParaDic.isEmpty() || number.loginSuccessBlock) {
        // The opener is waiting for this login, so it stays.
        leaveAccountPages(navigationController());
    } else {
        navigationController()->popToRoot();
    }
}
