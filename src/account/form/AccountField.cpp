#include "account/form/AccountField.h"

#include "account/form/Password.h"
#include "ui/Theme.h"

AccountField::AccountField(const Frame& frame, const QString& placeholder)
    : TextField(frame, placeholder, {.size = Theme::HeadingSize})
{
    setPlaceholderColor(Theme::HintText);
    setShowsClearButton(true);
}

PasswordField::PasswordField(const Frame& frame, const QString& placeholder)
    : AccountField(frame, placeholder)
{
    setSecure(true);
    setMaxLength(LongestPassword);
}
