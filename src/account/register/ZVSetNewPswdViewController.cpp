#include "account/register/ZVSetNewPswdViewController.h"

#include "account/form/AccountField.h"
#include "platform/controls/ImageView.h"
#include "services/HealthTasks.h"
#include "ui/Theme.h"

namespace {
constexpr qreal W = Screen::Width;
}

void ZVSetNewPswdViewController::viewDidLoad()
{
    AccountPage::viewDidLoad();
    setCurrentTitle("设置新密码");
    hideLine();
    uqBgView()->setBackgroundColor(Theme::PaleBackground);

    TextField* password = addRow(0, "请设置您的登录密码（6至20位字符）");
    TextField* confirmation = addRow(50, "请确认您的登录密码");
    password->onReturn = {confirmation, &TextField::beginEditing};
    addSubmitButton(
        {10, 120, W - 20, 40}, "完成",
        {this, [=, this] { registerNumber(number, password->text(), confirmation->text(), ending); }});
}

TextField* ZVSetNewPswdViewController::addRow(qreal top, const QString& placeholder)
{
    uqBgView()->add<ImageView>({-1, top, W + 2, 40}, "text_bg");
    auto* field = uqBgView()->add<PasswordField>({10, top, W - 20, 40}, placeholder);
    field->setTextStyle({.size = Theme::BodySize, .color = Qt::black});
    return field;
}

ZVPromptSetNewPswdViewController::ZVPromptSetNewPswdViewController(const routes::PromptChoosePassword& opener)
    : ZVSetNewPswdViewController(opener.number,
                                 {.followUp = PublicConfig::requestHealthTaskList, .tellsOpenerLast = true})
{
}
