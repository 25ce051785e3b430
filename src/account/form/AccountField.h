#pragma once

#include "platform/controls/TextField.h"

/// An input of the account forms: large type and a clear button.
class AccountField : public TextField {
public:
    AccountField(const Frame& frame, const QString& placeholder);
};

class PasswordField : public AccountField {
public:
    PasswordField(const Frame& frame, const QString& placeholder);
};
