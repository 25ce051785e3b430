#include "account/form/PhoneCodeFields.h"

#include "platform/controls/Hairline.h"
#include "ui/Theme.h"

namespace {
constexpr qreal W = Screen::Width;
}

PhoneCodeFields::PhoneCodeFields(const Frame& frame, const Action& edited)
    : View(frame),
      phone(add<PhoneField>({20, 12, W - 140, 40})),
      sendButton(add<CodeButton>({W - 103, 12, 86, 40}, "发送验证码",
                                 TextStyle{.size = Theme::BodySize, .color = Theme::Blue})),
      code(add<AccountField>({20, 58, W - 40, 40}, "请输入短信验证码"))
{
    add<Hairline>({W - 115, 17, 0.5, 30});
    add<Hairline>({20, 51, W - 40, 0.5});
    add<Hairline>({20, 101, W - 40, 0.5});
    phone->onEdited = edited;
    code->setDigitsOnly(true);
    code->onChange = {this, edited};
}
