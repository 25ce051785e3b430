#include "account/register/ZVverifyViewController.h"

#include "account/form/CodeButton.h"
#include "api/AccountCalls.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/TextField.h"
#include "ui/Theme.h"
#include "ui/overlays/Messages.h"

namespace {
constexpr qreal W = Screen::Width;
}

void ZVverifyViewController::viewDidLoad()
{
    AccountPage::viewDidLoad();
    analyticsName = "短信校验";
    setCurrentTitle("填写验证码");
    hideLine();
    uqBgView()->setBackgroundColor(Theme::PaleBackground);
    layoutField();
    layoutButtons();
    pauseResending();
}

void ZVverifyViewController::layoutField()
{
    uqBgView()->add<ImageView>({-1, 0, W + 2, 40}, "text_bg");
    my_verifyNumTextfiled = uqBgView()->add<TextField>(
        {0, 0, W, 40}, "请输入验证码",
        TextStyle{.size = Theme::CaptionSize, .color = Qt::black, .align = Qt::AlignHCenter});
    my_verifyNumTextfiled->setDigitsOnly(true);
}

void ZVverifyViewController::layoutButtons()
{
    my_verifyNumbut = uqBgView()->add<Button>({50, 55, W - 100, 40}, "重新获取短信验证码",
                                              TextStyle{.size = Theme::CaptionSize, .color = Theme::Blue});
    my_verifyNumbut->setBackgroundPicture("getVetifyCode");
    my_verifyNumbut->setOnTap({this, &ZVverifyViewController::resend});
    addSubmitButton({50, 115, W - 100, 40}, "下一步", {this, &ZVverifyViewController::submit});
}

void ZVverifyViewController::pauseResending()
{
    my_verifyNumbut->hide();
    pause.start(CodeButton::Pause, {my_verifyNumbut, &Button::show});
}

void ZVverifyViewController::resend()
{
    Window::current().endEditing();
    showLoadingView("正在重新获取验证码...");
    requestCode(phone, CodeType::Registration, {this, [this] {
                                                    pauseResending();
                                                    toast("短信验证码发送成功");
                                                }});
}

void ZVverifyViewController::submit()
{
    const routes::ChoosePassword next{{phone, my_verifyNumTextfiled->text()}};
    checkCode(phone, next.number.my_verifyNumStr,
              {this, [this, next] { routes::push(next, navigationController()); }});
}
