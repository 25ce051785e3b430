#include "account/register/ZVRegsterViewController.h"

#include "account/form/CodeButton.h"
#include "account/form/PhoneNumber.h"
#include "api/AccountCalls.h"
#include "models/HealthTaskList.h"
#include "platform/controls/ImageView.h"
#include "platform/controls/TextField.h"
#include "ui/Theme.h"
#include "ui/form/UQLoginBascView.h"
#include "ui/overlays/Messages.h"

namespace {

constexpr qreal W = Screen::Width;
constexpr int LongestCode = 11;
constexpr int RegistrationTask = 1;
constexpr QColor ButtonInk{0x38, 0x95, 0xd2};
constexpr QColor DimmedWhite{255, 255, 255, 77};

constexpr qreal Margin = 20;
constexpr qreal FirstRowTop = 88;
constexpr qreal RowPitch = 61;
constexpr qreal RowHeight = 40;
constexpr qreal AgreementTop = 5;

enum Row { Phone, Code, Password, Confirmation };

constexpr Frame rowFrame(int row)
{
    return {Margin, FirstRowTop + row * RowPitch, W - 2 * Margin, RowHeight};
}

constexpr qreal FieldsBottom = rowFrame(Confirmation).bottom();

} // namespace

void ZVRegsterViewController::viewDidLoad()
{
    AccountPage::viewDidLoad();
    analyticsName = "注册";
    statusBarStyle = StatusBarStyle::Light;
    navgationView->hide();

    layoutBackdrop();
    layoutFields();
    layoutCodeButton();
    layoutAgreement();
    layoutRegisterButton();
    updateButtons();
}

void ZVRegsterViewController::layoutBackdrop()
{
    add<ImageView>(bounds(), "loginBackgroundImageg.jpg")->setOnTap({this, [] {
                                                                         Window::current().endEditing();
                                                                     }});
    add<Button>({0, Screen::StatusBarHeight, 44, Screen::BarHeight}, Picture("backImage"), "返回")
        ->setOnTap({this, &Page::goBack});
    add<Label>({W / 2 - 30, 27, 60, 30}, "注册",
               TextStyle{.size = Theme::DisplaySize, .color = Qt::white, .align = Qt::AlignHCenter});
}

void ZVRegsterViewController::layoutFields()
{
    phoneTextField = addRow(Phone, "phoneImage", "请输入手机号");
    phoneTextField->setDigitsOnly(true);
    phoneTextField->setMaxLength(PhoneNumberLength);
    phoneTextField->onEndEditing = {this, [this] {
                                        const qsizetype length = phoneTextField->text().size();
                                        if (isShown() && length > 0 && length != PhoneNumberLength)
                                            toast("手机号码有误");
                                    }};

    verTextField = addRow(Code, "验证码", "验证码");
    verTextField->setDigitsOnly(true);
    verTextField->setMaxLength(LongestCode);
    verTextField->setShowsClearButton(false);

    passwordTextField = addRow(Password, "keyImage", "密码");
    passwordTextField->setSecure(true);
    confirmPasswordTextField = addRow(Confirmation, "keyImage", "确认密码");
    confirmPasswordTextField->setSecure(true);
    confirmPasswordTextField->onReturn = {this, &ZVRegsterViewController::submit};
}

TextField* ZVRegsterViewController::addRow(int row, const QString& icon, const QString& placeholder)
{
    TextField* field = add<UQLoginBascView>(rowFrame(row), icon, placeholder)->textField;
    field->onChange = {this, &ZVRegsterViewController::updateButtons};
    return field;
}

void ZVRegsterViewController::layoutCodeButton()
{
    const Frame row = rowFrame(Code);
    my_verifyNumbut = add<CodeButton>({row.right() - 97, row.top() + 4, 92, 32}, "获取验证码",
                                      TextStyle{.size = Theme::HeadingSize, .color = ButtonInk});
    my_verifyNumbut->setCornerRadius(5);
    my_verifyNumbut->unavailableColor = Qt::white;
    my_verifyNumbut->onCountingChange = {this, &ZVRegsterViewController::updateButtons};
    my_verifyNumbut->setOnTap({this, &ZVRegsterViewController::sendCode});
}

void ZVRegsterViewController::layoutAgreement()
{
    agreementBox = add<Button>({Screen::SideMargin, FieldsBottom + AgreementTop, 37, 37}, Picture("同意框"),
                               "同意注册协议");
    agreementBox->setPicture("同意勾", Button::Selected);
    agreementBox->setSelected(true);
    agreementBox->setOnTap({this, [this] {
                                Window::current().endEditing();
                                agreementBox->setSelected(!agreementBox->isSelected());
                                updateButtons();
                            }});
    add<Label>({49, FieldsBottom + 13, 30, 20}, "同意",
               TextStyle{.size = Theme::BodySize, .color = Qt::white});
    add<Button>({76, FieldsBottom + AgreementTop, 90, 36}, "《注册协议》",
                TextStyle{.size = Theme::BodySize, .color = 0xfff3c4, .align = Qt::AlignLeft})
        ->setOnTap({this, [this] { routes::push(routes::Agreement{}, navigationController()); }});
}

void ZVRegsterViewController::layoutRegisterButton()
{
    my_Nextbut = add<Button>({Margin, FieldsBottom + 46, W - 2 * Margin, RowHeight}, "完成注册",
                             TextStyle{.size = Theme::TitleSize, .color = ButtonInk});
    my_Nextbut->setCornerRadius(5);
    my_Nextbut->setTitleColor(Qt::white, Button::Disabled);
    my_Nextbut->setOnTap({this, &ZVRegsterViewController::submit});
}

void ZVRegsterViewController::updateButtons()
{
    const auto hasText = [](const TextField* field) { return !field->text().isEmpty(); };
    my_verifyNumbut->setAvailable(hasText(phoneTextField));
    const bool isLit = hasText(phoneTextField) || my_verifyNumbut->isCounting();
    my_verifyNumbut->setBackgroundColor(isLit ? Qt::white : DimmedWhite);

    const bool isReady =
        agreementBox->isSelected()
        && std::ranges::all_of(
            std::array{phoneTextField, verTextField, passwordTextField, confirmPasswordTextField}, hasText);
    my_Nextbut->setEnabled(isReady);
    my_Nextbut->setBackgroundColor(isReady ? Qt::white : DimmedWhite);
}

void ZVRegsterViewController::sendCode()
{
    Window::current().endEditing();
    const QString phone = phoneTextField->text();
    if (const auto problem = phoneNumberProblem(phone))
        return toast(*problem);

    showLoadingView("正在提交数据...");
    requestCode(phone, CodeType::Registration, {this, [this] { my_verifyNumbut->startCountdown(); }});
}

void ZVRegsterViewController::submit()
{
    Window::current().endEditing();
    if (!my_Nextbut->isEnabled())
        return;
    registerNumber(
        {phoneTextField->text(), verTextField->text(), opener.loginParaDic, opener.loginSuccessBlock},
        passwordTextField->text(), confirmPasswordTextField->text(),
        {.followUp = [] { PublicConfig::finshTaskOfAlertView(RegistrationTask); }});
}
