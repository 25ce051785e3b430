#include "account/form/PhoneCodeFields.h"

#include "account/form/FormLayout.h"
#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {

using namespace FormLayout;
constexpr qreal W = Screen::Width;

} // namespace

PhoneCodeFields::PhoneCodeFields(const Frame& frame, const Action& edited)
    : View(frame),
      phone(add<PhoneField>({Margin, FirstFieldTop, W - 140, FieldHeight})),
      sendButton(add<CodeButton>({W - 103, FirstFieldTop, 86, FieldHeight}, "发送验证码",
                                 TextStyle{.size = Theme::BodySize, .color = Theme::Blue})),
      code(add<AccountField>({Margin, SecondFieldTop, Width, FieldHeight}, "请输入短信验证码"))
{
    add<Hairline>({W - 115, 17, 0.5, 30});
    add<Hairline>({Margin, FirstLineTop, Width, Hairline::Thickness});
    add<Hairline>({Margin, SecondLineTop, Width, Hairline::Thickness});
    phone->onEdited = edited;
    code->setDigitsOnly(true);
    code->onChange = {this, edited};
}
