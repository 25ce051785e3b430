#include "account/reset/ZVforgetPaswdViewController.h"

#include "Common/session/ZVUser_Info.h"
#include "Common/text/Validation.h"
#include "account/form/CodeRequest.h"
#include "account/form/PhoneCodeFields.h"
#include "api/AccountCalls.h"
#include "ui/overlays/Messages.h"

namespace {

auto& lastValicodeRequest()
{
    return shared<CodeRequest<ZVforgetPaswdViewController>>();
}

} // namespace

void ZVforgetPaswdViewController::viewDidLoad()
{
    AccountPage::viewDidLoad();
    analyticsName = "找回密码";
    setCurrentTitle("找回密码");
    layoutForm();

    const QString& handedOver = opener.my_DefiphoneNumStr;
    fields->phone->setDigits(handedOver.isEmpty() ? ZVUser_Info::getUserInfo().my_phoneNumber : handedOver);
    lastValicodeRequest().resumeCountdown(*fields->sendButton, fields->phone->digits());
    updateControls();
}

void ZVforgetPaswdViewController::layoutForm()
{
    const Action update{this, &ZVforgetPaswdViewController::updateControls};
    fields = uqBgView()->add<PhoneCodeFields>(PhoneCodeFields::StandardFrame, update);
    fields->code->onReturn = {this, &ZVforgetPaswdViewController::submit};

    CodeButton& button = *fields->sendButton;
    button.countingTitle = "%1s秒后重发";
    button.laterTitle = "获取验证码";
    button.unavailableColor = 0xbfbfbf;
    button.onCountingChange = update;
    button.setOnTap({this, &ZVforgetPaswdViewController::sendCode});

    my_Nextbut = addSubmitButton({20, 137, Screen::Width - 40, 40}, "重置密码",
                                 {this, &ZVforgetPaswdViewController::submit});
}

void ZVforgetPaswdViewController::updateControls()
{
    fields->phone->setEditable(!fields->sendButton->isCounting());
    fields->sendButton->setAvailable(!fields->phone->text().isEmpty());
    my_Nextbut->setEnabled(fields->areFilled());
}

void ZVforgetPaswdViewController::sendCode()
{
    Window::current().endEditing();
    const QString phone = fields->phone->digits();
    if (phone.isEmpty())
        return toast("请输入手机号码");
    if (!PublicConfig::isMobileNumber(phone))
        return toast("输入的手机号码不正确");

    showLoadingView("正在获取验证码...");
    requestCode(phone, CodeType::ForgottenPassword, {this, [this, phone] { codeSent(phone); }},
                {this, [] { lastValicodeRequest() = {}; }});
}

void ZVforgetPaswdViewController::codeSent(const QString& phone)
{
    lastValicodeRequest() = {Clock::now(), phone};
    fields->sendButton->startCountdown();
    toast("短信验证码发送成功");
}

void ZVforgetPaswdViewController::submit()
{
    const routes::VerifiedNumber number{fields->phone->digits(), fields->code->text(), opener.loginParaDic,
                                        opener.loginSuccessBlock};
    checkCode(number.my_iphoneNumStr, number.my_verifyNumStr,
              {this, [this, number] {
                   lastValicodeRequest() = {};
                   routes::push(routes::ReplacePassword{number}, navigationController());
               }});
}
