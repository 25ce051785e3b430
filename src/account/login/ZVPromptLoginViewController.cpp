#include "account/login/ZVPromptLoginViewController.h"

#include "Common/json/Readers.h"
#include "Common/session/ZVUser_Info.h"
#include "Common/shell/Home.h"
#include "Common/shell/MyCenter.h"
#include "Common/shell/Network.h"
#include "account/form/CodeButton.h"
#include "account/form/FormMessages.h"
#include "account/form/PhoneField.h"
#include "account/form/PhoneNumber.h"
#include "account/login/LoginSteps.h"
#include "api/AccountCalls.h"
#include "services/LoginGate.h"
#include "services/PageJumps.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;

/// The last code that was sent, so that a reopened page goes on with its countdown.
struct CodeRequest {
    QDateTime time;
    QString phone;

    std::chrono::seconds pauseLeftFor(const QString& number) const
    {
        if (phone.isEmpty() || phone != number)
            return 0s;
        const Duration elapsed(time.msecsTo(Clock::now()));
        return elapsed < 0s ? 0s
                            : std::chrono::duration_cast<std::chrono::seconds>(CodeButton::Pause - elapsed);
    }
};

} // namespace

void ZVPromptLoginViewController::viewDidLoad()
{
    ZVSuperViewController::viewDidLoad();
    analyticsName = "手机快捷登录";
    setCurrentTitle("一键登录");
    setLeftWithXX();
    hideLine();

    View& form = *uqBgView();
    layoutFields(form);
    layoutActions(form);
    layoutAgreement(form);
    restoreLastNumber();
    updateButtons();
}

void ZVPromptLoginViewController::didLeaveStack()
{
    if (!ZVUser_Info::hasLogin())
        opener.waiverSuccess();
}

void ZVPromptLoginViewController::layoutFields(View& form)
{
    phoneTextField = form.add<PhoneField>({20, 12, W - 140, 40});
    phoneTextField->onEdited = {this, &ZVPromptLoginViewController::updateButtons};
    form.add<Hairline>({W - 115, 17, 0.5, 30});
    my_verifyNumbut = form.add<CodeButton>({W - 103, 12, 86, 40}, "发送验证码",
                                           TextStyle{.size = 14, .color = Theme::Blue});
    my_verifyNumbut->setOnTap({this, &ZVPromptLoginViewController::sendCode});
    form.add<Hairline>({20, 51, W - 40, 0.5});

    verTextField = form.add<AccountField>({20, 58, W - 40, 40}, "请输入短信验证码");
    verTextField->setDigitsOnly(true);
    verTextField->onChange = {this, &ZVPromptLoginViewController::updateButtons};
    form.add<Hairline>({20, 101, W - 40, 0.5});
}

void ZVPromptLoginViewController::layoutActions(View& form)
{
    form.add<Button>({W - 70, 106, 50, 45}, "密码登录",
                     TextStyle{.size = 12, .color = Theme::SecondaryText, .align = Qt::AlignRight})
        ->setOnTap({this, &ZVPromptLoginViewController::openPasswordLogin});

    my_Nextbut =
        form.add<Button>({20, 149, W - 40, 40}, "一键登录", TextStyle{.size = 18, .color = Qt::white});
    my_Nextbut->filled(Theme::Blue, 4)->setBackgroundColor(Theme::Disabled, Button::Disabled);
    my_Nextbut->setOnTap({this, &ZVPromptLoginViewController::logIn});
}

void ZVPromptLoginViewController::layoutAgreement(View& form)
{
    auto* notice = form.add<Label>({(W - 238) / 2, 215, 184, 20}, "未注册的用户登录后自动注册，详情查看",
                                   TextStyle{.size = 10, .color = Theme::HintText});
    form.add<Button>({notice->right() - 2, 215, 62, 20}, "《注册协议》",
                     TextStyle{.size = 10, .color = Theme::Blue})
        ->setOnTap({this, [this] { routes::push(routes::Agreement{}, navigationController()); }});
}

void ZVPromptLoginViewController::restoreLastNumber()
{
    const QString phone = ZVUser_Info::getUserInfo().my_phoneNumber;
    phoneTextField->setDigits(phone);
    if (const auto left = shared<CodeRequest>().pauseLeftFor(phone); left > 0s)
        my_verifyNumbut->resumeCountdown(left);
}

void ZVPromptLoginViewController::updateButtons()
{
    my_verifyNumbut->setAvailable(phoneTextField->isComplete());
    my_Nextbut->setEnabled(!phoneTextField->text().isEmpty() && !verTextField->text().isEmpty());
}

void ZVPromptLoginViewController::sendCode()
{
    Window::current().endEditing();
    my_verifyNumbut->setAvailable(false);
    const QString phone = phoneTextField->digits();
    if (const auto problem = phoneNumberProblem(phone))
        return toast(*problem);

    showLoadingView("正在提交数据...");
    HTTPRequest::getValicodeWithPhone(
        phone, CodeType::Login,
        {this, [this, phone](const QJsonValue& reply) { codeAnswered(phone, reply); }},
        {this, [this](const RequestError& error) { codeFailed(failureText(error)); }});
}

void ZVPromptLoginViewController::codeAnswered(const QString& phone, const QJsonValue& reply)
{
    if (!isSuccess(reply))
        return codeFailed(refusalText(reply));
    removeLoadingView();
    shared<CodeRequest>() = {Clock::now(), phone};
    my_verifyNumbut->startCountdown();
    updateButtons();
}

void ZVPromptLoginViewController::codeFailed(const QString& reason)
{
    removeLoadingView();
    shared<CodeRequest>() = {};
    updateButtons();
    toast(reason);
}

void ZVPromptLoginViewController::logIn()
{
    Window::current().endEditing();
    const QString phone = phoneTextField->digits();
    if (const auto problem = phoneNumberProblem(phone))
        return toast(*problem);

    showLoadingView("验证登录...");
    HTTPRequest::promptRegistration(
        phone, verTextField->text(), {}, opener.loginParaDic,
        {this, [this, phone](const QJsonValue& reply) { loginAnswered(phone, reply); }},
        {this, [this](const RequestError& error) { loginFailed(failureText(error)); }});
}

void ZVPromptLoginViewController::loginAnswered(const QString& phone, const QJsonValue& reply)
{
    const QJsonObject user = resultOf(reply).toObject();
    if (!isSuccess(reply) || UQstringForKey(user, "token").isEmpty())
        return loginFailed(refusalText(reply));
    removeLoadingView();
    shared<CodeRequest>() = {};

    ZVUser_Info::getUserInfo().loadData(user);
    shell::myCenter().setLogin_type(LoginType::LoggedIn);
    opener.loginSuccessBlock();
    shell::myCenter().doLoginSueccs(user);
    shell::home().reFreshWifiView();
    LoginSteps::registerPushAlias(phone);
    carryOn();
}

void ZVPromptLoginViewController::loginFailed(const QString& reason)
{
    removeLoadingView();
    toast(reason);
}

void ZVPromptLoginViewController::carryOn()
{
    if (LoginSteps::isSpeedServiceDue())
        return LoginSteps::offerSpeedService({this, &ZVPromptLoginViewController::returnToOpener});
    if (ZVUser_Info::getUserInfo().is_new) {
        shell::network().startNetWorkRequest();
        routes::push(routes::NewUserProfile{}, navigationController());
        return opener.loginSuccess();
    }
    showSuccess("登录成功");
    returnToOpener();
}

void ZVPromptLoginViewController::returnToOpener()
{
    LoginSteps::resumeApplication();
    Clock::after(100ms, opener.loginSuccess);
    PublicConfig::jumpToLoginSuperVC(navigationController());
}

void ZVPromptLoginViewController::openPasswordLogin()
{
    if (!PublicConfig::jumpByClass<routes::PasswordLogin>())
        routes::push(
            routes::PasswordLogin{.loginSuccess = opener.loginSuccess, .loginParaDic = opener.loginParaDic},
            navigationController());
}
