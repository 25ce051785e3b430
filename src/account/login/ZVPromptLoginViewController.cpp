#include "account/login/ZVPromptLoginViewController.h"

#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Network.h"
#include "account/form/CodeRequest.h"
#include "account/form/FormLayout.h"
#include "account/form/PhoneCodeFields.h"
#include "account/form/PhoneNumber.h"
#include "account/login/LoginSteps.h"
#include "api/AccountCalls.h"
#include "services/PageJumps.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;

auto& lastCodeRequest()
{
    return shared<CodeRequest<ZVPromptLoginViewController>>();
}

void storeLogin(const QJsonObject& user, const QString& phone, const Action& stored)
{
    lastCodeRequest() = {};
    ZVUser_Info::getUserInfo().loadData(user);
    shell::myCenter().setLogin_type(LoginType::LoggedIn);
    stored();
    shell::myCenter().doLoginSueccs(user);
    shell::home().reFreshWifiView();
    LoginSteps::registerPushAlias(phone);
}

} // namespace

void ZVPromptLoginViewController::viewDidLoad()
{
    AccountPage::viewDidLoad();
    analyticsName = "手机快捷登录";
    setCurrentTitle("一键登录");
    setLeftWithXX();
    hideLine();

    layoutForm();
    layoutAgreement();
    restoreLastNumber();
    updateButtons();
}

void ZVPromptLoginViewController::didLeaveStack()
{
    if (!ZVUser_Info::hasLogin())
        opener.waiverSuccess();
}

void ZVPromptLoginViewController::layoutForm()
{
    fields = uqBgView()->add<PhoneCodeFields>(PhoneCodeFields::StandardFrame,
                                              Action{this, &ZVPromptLoginViewController::updateButtons});
    fields->sendButton->setOnTap({this, &ZVPromptLoginViewController::sendCode});
    addLink({W - FormLayout::Margin - 50, FormLayout::LinksTop, 50, FormLayout::LinkHeight}, "密码登录",
            Qt::AlignRight, {this, &ZVPromptLoginViewController::openPasswordLogin});
    my_Nextbut = addSubmitButton(
        {FormLayout::Margin, FormLayout::SubmitTop, FormLayout::Width, FormLayout::FieldHeight}, "一键登录",
        {this, &ZVPromptLoginViewController::logIn});
}

void ZVPromptLoginViewController::layoutAgreement()
{
    View& form = *uqBgView();
    auto* notice = form.add<Label>({(W - 238) / 2, 215, 184, 20}, "未注册的用户登录后自动注册，详情查看",
                                   TextStyle{.size = Theme::TinySize, .color = Theme::HintText});
    form.add<Button>({notice->right() - 2, 215, 62, 20}, "《注册协议》",
                     TextStyle{.size = Theme::TinySize, .color = Theme::Blue})
        ->setOnTap({this, [this] { routes::push(routes::Agreement{}, navigationController()); }});
}

void ZVPromptLoginViewController::restoreLastNumber()
{
    const QString phone = opener.phone.isEmpty() ? ZVUser_Info::getUserInfo().my_phoneNumber : opener.phone;
    fields->phone->setDigits(phone);
    lastCodeRequest().resumeCountdown(*fields->sendButton, phone);
}

void ZVPromptLoginViewController::takeNumber(const QString& phone)
{
    if (phone.isEmpty() || !fields || phone == fields->phone->digits())
        return;
    fields->phone->setDigits(phone);
    updateButtons();
}

void ZVPromptLoginViewController::updateButtons()
{
    fields->sendButton->setAvailable(fields->phone->isComplete());
    my_Nextbut->setEnabled(fields->areFilled());
}

void ZVPromptLoginViewController::sendCode()
{
    Window::current().endEditing();
    fields->sendButton->setAvailable(false);
    const QString phone = fields->phone->digits();
    if (const auto problem = phoneNumberProblem(phone))
        return toast(*problem);

    showLoadingView("正在提交数据...");
    requestCode(phone, CodeType::Login, {this, [this, phone] { codeSent(phone); }},
                {this, &ZVPromptLoginViewController::codeFailed});
}

void ZVPromptLoginViewController::codeSent(const QString& phone)
{
    lastCodeRequest() = {Clock::now(), phone};
    fields->sendButton->startCountdown();
    updateButtons();
}

void ZVPromptLoginViewController::codeFailed()
{
    lastCodeRequest() = {};
    updateButtons();
}

void ZVPromptLoginViewController::logIn()
{
    Window::current().endEditing();
    const QString phone = fields->phone->digits();
    if (const auto problem = phoneNumberProblem(phone))
        return toast(*problem);

    showLoadingView("验证登录...");
    const auto store = [phone, stored = opener.loginSuccessBlock](const QJsonObject& user) {
        storeLogin(user, phone, stored);
    };
    HTTPRequest::promptRegistration(phone, fields->code->text(), {}, opener.loginParaDic,
                                    whenLoggedIn(store, {this, &ZVPromptLoginViewController::carryOn}),
                                    whenFailed());
}

void ZVPromptLoginViewController::carryOn()
{
    // The opener is owed its answer even if this page is closed while the speed service is being opened.
    const Action finish{appLifetime(),
                        [stack = QPointer(navigationController()), then = opener.loginSuccess] {
                            LoginSteps::resumeApplication();
                            LoginSteps::tellOpener(then);
                            leaveAccountPages(stack);
                        }};
    if (LoginSteps::isSpeedServiceDue())
        return LoginSteps::offerSpeedService(finish);
    if (ZVUser_Info::getUserInfo().is_new) {
        shell::network().startNetWorkRequest();
        routes::push(routes::NewUserProfile{}, navigationController());
        return opener.loginSuccess();
    }
    showSuccess("登录成功");
    finish();
}

void ZVPromptLoginViewController::openPasswordLogin()
{
    if (!PublicConfig::jumpByClass<routes::PasswordLogin>())
        routes::push(
            routes::PasswordLogin{.loginSuccess = opener.loginSuccess, .loginParaDic = opener.loginParaDic},
            navigationController());
}
