#include "account/login/ZVLoginViewController.h"

#include "Common/Notifications.h"
#include "Common/crypto/Digests.h"
#include "Common/identity/ZVCommonTool.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "account/form/FormLayout.h"
#include "account/form/FormMessages.h"
#include "account/form/PhoneField.h"
#include "account/login/LoginReply.h"
#include "account/login/LoginSteps.h"
#include "account/login/ZVPromptLoginViewController.h"
#include "api/AccountCalls.h"
#include "platform/controls/Alert.h"
#include "services/HealthTasks.h"
#include "services/PageJumps.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr int WrongPasswordsBeforeHint = 3;
constexpr Duration ReturnDelay = 1s;

void storeLogin(const QJsonObject& user, const QString& phone, const QString& digest)
{
    LoginSteps::storeSession(user);
    shell::home().reFreshWifiView();
    PublicConfig::requestHealthTaskList();
    LoginSteps::registerPushAlias(phone);
    ZVCommonTool::saveUserName(phone);
    ZVCommonTool::savePassword(digest);
    Notifications::LoginSuccess.post();
}

/// Needs no page: the user may have stepped back to the SMS login page, which must go all the same.
void finishLogin(const QPointer<NavigationStack>& stack, const Action& loginSuccess)
{
    const auto returnToOpener = [stack, loginSuccess] {
        AccountPage::leaveAccountPages(stack, !loginSuccess);
        LoginSteps::tellOpener(loginSuccess);
    };
    const Action finish{appLifetime(), [returnToOpener] {
                            LoginSteps::resumeApplication();
                            Clock::after(ReturnDelay, {appLifetime(), returnToOpener});
                        }};
    if (LoginSteps::isSpeedServiceDue())
        return LoginSteps::offerSpeedService(finish);
    showSuccess("登录成功");
    finish();
}

} // namespace

void ZVLoginViewController::viewDidLoad()
{
    AccountPage::viewDidLoad();
    analyticsName = "用户登录";
    setCurrentTitle("密码登录");
    setLeftWithXX();
    hideLine();

    layoutFields();
    layoutActions();
    MyCenterTextfiled->setDigits(ZVUser_Info::getUserInfo().my_phoneNumber);
    updateButton();
}

void ZVLoginViewController::didLeaveStack()
{
    if (!ZVUser_Info::hasLogin())
        opener.waiverSuccess();
}

void ZVLoginViewController::layoutFields()
{
    using namespace FormLayout;
    View& form = *uqBgView();
    MyCenterTextfiled = form.add<PhoneField>({Margin, FirstFieldTop, Width, FieldHeight});
    MyCenterTextfiled->onEdited = {this, &ZVLoginViewController::updateButton};
    form.add<Hairline>({Margin, FirstLineTop, Width, Hairline::Thickness});

    MyPasswdTextfiled = form.add<PasswordField>({Margin, SecondFieldTop, Width, FieldHeight}, "请输入密码");
    MyPasswdTextfiled->onChange = {this, &ZVLoginViewController::updateButton};
    MyPasswdTextfiled->onReturn = {this, &ZVLoginViewController::logIn};
    form.add<Hairline>({Margin, SecondLineTop, Width, Hairline::Thickness});
}

void ZVLoginViewController::layoutActions()
{
    using namespace FormLayout;
    addLink({Margin, LinksTop, 50, LinkHeight}, "忘记密码", Qt::AlignLeft,
            {this, &ZVLoginViewController::openReset});
    addLink({W - Margin - 74, LinksTop, 74, LinkHeight}, "手机一键登录", Qt::AlignRight,
            {this, &ZVLoginViewController::openSmsLogin});
    nexBut = addSubmitButton({Margin, SubmitTop, Width, SubmitHeight}, "登录",
                             {this, &ZVLoginViewController::logIn});
}

void ZVLoginViewController::updateButton()
{
    nexBut->setEnabled(!MyCenterTextfiled->text().isEmpty() && !MyPasswdTextfiled->text().isEmpty());
}

void ZVLoginViewController::logIn()
{
    Window::current().endEditing();
    const QString phone = MyCenterTextfiled->digits();
    if (phone.isEmpty())
        return toast("请输入登录手机号");
    if (!MyCenterTextfiled->isComplete())
        return toast("您输入的手机号码不正确");
    if (MyPasswdTextfiled->text().isEmpty())
        return toast("请输入登录密码");

    showLoadingView("正在登录...");
    const QString digest = md5HexDigest(MyPasswdTextfiled->text());
    const auto store = [phone, digest, stack = QPointer(navigationController()),
                        then = opener.loginSuccess](const QJsonObject& user) {
        storeLogin(user, phone, digest);
        // Once every login page has been closed, the opener has been told that the user gave up.
        if (stack && stack->find<AccountPage>())
            finishLogin(stack, then);
    };
    // The page stays for a moment, and must not log in a second time meanwhile.
    const Action rest{this, [this] { uqBgView()->setInteractive(false); }};
    HTTPRequest::loginWithUser_id(phone, digest, opener.loginParaDic, whenLoggedIn(store, rest),
                                  whenFailed());
}

void ZVLoginViewController::showRefusal(const RequestError& refusal)
{
    if (refusal.refusedWith(LoginRefusal::WrongPassword)) {
        notforGetpwd = (notforGetpwd + 1) % WrongPasswordsBeforeHint;
        return toast(notforGetpwd == 0 ? "密码不正确，您可以通过“忘记密码”找回！" : refusalText(refusal));
    }
    if (refusal.refusedWith(LoginRefusal::NoPassword)) {
        showAlert("未设定密码，请用手机号验证码登录", {},
                  {AlertAction::cancel(), {"确定", {this, &ZVLoginViewController::openSmsLogin}}});
        return;
    }
    showError(refusalText(refusal));
}

void ZVLoginViewController::openReset()
{
    Window::current().endEditing();
    routes::push(routes::ResetPassword{.my_DefiphoneNumStr = MyCenterTextfiled->isComplete()
                                                                 ? MyCenterTextfiled->text()
                                                                 : QString(),
                                       .loginParaDic = opener.loginParaDic,
                                       .loginSuccessBlock = opener.loginSuccess},
                 navigationController());
}

void ZVLoginViewController::openSmsLogin()
{
    Window::current().endEditing();
    // The number goes along, so that it need not be typed again.
    const QString phone = MyCenterTextfiled->isComplete() ? MyCenterTextfiled->digits() : QString();
    if (auto* smsLogin = dynamic_cast<ZVPromptLoginViewController*>(routes::find<routes::PromptLogin>()))
        smsLogin->takeNumber(phone);
    if (!PublicConfig::jumpByClass<routes::PromptLogin>())
        routes::push(routes::PromptLogin{.loginSuccess = opener.loginSuccess,
                                         .loginParaDic = opener.loginParaDic,
                                         .phone = phone},
                     navigationController());
}
