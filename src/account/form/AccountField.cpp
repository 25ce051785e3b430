#include "account/form/AccountField.h"

#include "ui/Theme.h"

AccountField::AccountField(const Frame& frame, const QString& placeholder)
    : TextField(frame, placeholder, {.size = Theme::HeadingSize})
{
    setPlaceholderColor(Theme::HintText);
    setShowsClearButton(true);
}
