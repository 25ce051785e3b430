#include "booking/extras/UQGH12320LoginVC.h"

#include "platform/controls/TextField.h"
#include "ui/Theme.h"

void UQGH12320LoginVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("12320登录");
    addField(84, "请输入您的12320账号");
    TextField* passwordTextField = addField(138, "请输入登录密码");
    passwordTextField->setPlaceholderColor({179, 226, 246});
    passwordTextField->setSecure(true);
}

TextField* UQGH12320LoginVC::addField(qreal top, const QString& placeholder)
{
    auto* field =
        add<TextField>({20, top, Screen::Width - 40, 44}, placeholder, TextStyle{.size = Theme::HeadingSize});
    add<Hairline>({field->left(), field->bottom(), field->frame().width(), Hairline::Thickness});
    return field;
}
