#include "booking/extras/UQGH12320LoginVC.h"

#include "platform/controls/TextField.h"
#include "ui/Theme.h"

namespace {

constexpr qreal FieldInset = 20;
constexpr qreal FieldHeight = 44;
constexpr qreal FirstFieldTop = 84;
constexpr qreal FieldPitch = 54;

} // namespace

void UQGH12320LoginVC::viewDidLoad()
{
    UQTableListSuperVC::viewDidLoad();
    setCurrentTitle("12320登录");
    addField(FirstFieldTop, "请输入您的12320账号");
    TextField* passwordTextField = addField(FirstFieldTop + FieldPitch, "请输入登录密码");
    passwordTextField->setPlaceholderColor({179, 226, 246});
    passwordTextField->setSecure(true);
}

TextField* UQGH12320LoginVC::addField(qreal top, const QString& placeholder)
{
    auto* field = add<TextField>({FieldInset, top, Screen::Width - 2 * FieldInset, FieldHeight}, placeholder,
                                 TextStyle{.size = Theme::HeadingSize});
    add<Hairline>({field->left(), field->bottom(), field->frame().width(), Hairline::Thickness});
    return field;
}
