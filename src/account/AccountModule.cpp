#include "account/AccountModule.h"

#include "account/linked/UQMyAccountVC.h"
#include "account/login/ZVLoginViewController.h"
#include "account/login/ZVPromptLoginViewController.h"
#include "account/profile/UQEditNickNameController.h"
#include "account/profile/UQMyInfoController.h"
#include "account/profile/UQUserTagsSelectVC.h"
#include "account/register/RegisterSuccessViewController.h"
#include "account/register/ZVRegisterProtocolViewController.h"
#include "account/register/ZVRegsterViewController.h"
#include "account/register/ZVSetNewPswdViewController.h"
#include "account/register/ZVverifyViewController.h"
#include "account/reset/ZVReSetPwdViewController.h"
#include "account/reset/ZVforgetPaswdViewController.h"
#include "platform/pictures/Pictures.h"

namespace {

void addPictures()
{
    using namespace Art;
    Pictures::add({
        {"loginBackgroundImageg", Svg{":/account/art/registration-backdrop.svg"}},
        {"backImage", Icon{"arrow_back_ios_new", Qt::white, 20}},
        {"phoneImage", Icon{"smartphone", Qt::white, 30, {}, 18}},
        {"验证码", Icon{"verified_user", Qt::white, 30, {}, 17}},
        {"keyImage", Icon{"lock", Qt::white, 30, {}, 17}},
        {"同意框", Icon{"check_box_outline_blank", Qt::white, 19}},
        {"同意勾", Icon{"check_box", Qt::white, 19}},
        {"getVetifyCode", Plain{box(Qt::white, 4).outlined(Theme::Blue), {92, 32}}},
        {"paysuccesspromt", Icon{"check", Qt::white, 40, circle(0x56d094).fadingTo(0x2fb46f)}},
        {"CenterTItleImage", Svg{":/ui/art/avatar.svg"}},
        {"tagselectboy", Icon{"male", Theme::Blue, 16}},
        {"tagselectgirl", Icon{"female", 0xf06c9b, 16}},
        {"mobile", Icon{"smartphone", Qt::white, 40, circle(0x58b6f0).fadingTo(Theme::Blue)}},
        {"wechat_account", Icon{"forum", Qt::white, 40, circle(0x56d094).fadingTo(0x2fb46f)}},
    });
}

} // namespace

void registerAccountModule()
{
    addPictures();
    routes::add<routes::PromptLogin, ZVPromptLoginViewController>();
    routes::add<routes::PasswordLogin, ZVLoginViewController>();
    routes::add<routes::ResetPassword, ZVforgetPaswdViewController>();
    routes::add<routes::ReplacePassword, ZVReSetPwdViewController>();
    routes::add<routes::Register, ZVRegsterViewController>();
    routes::add<routes::VerifyNumber, ZVverifyViewController>();
    routes::add<routes::ChoosePassword, ZVSetNewPswdViewController>();
    routes::add<routes::PromptChoosePassword, ZVPromptSetNewPswdViewController>();
    routes::add<routes::RegisterSuccess, RegisterSuccessViewController>();
    routes::add<routes::Agreement, ZVRegisterProtocolViewController>();
    routes::add<routes::NewUserProfile, UQUserTagsSelectVC>();
    routes::add<routes::MyInfo, UQMyInfoController>();
    routes::add<routes::EditNickname, UQEditNickNameController>();
    routes::add<routes::MyAccount, UQMyAccountVC>();
}
