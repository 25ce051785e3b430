#pragma once

#include "account/form/AccountField.h"

/// Takes a mobile number and shows it as "138 0013 8000".
class PhoneField : public AccountField {
public:
    explicit PhoneField(const Frame& frame, const QString& placeholder = "请输入手机号");

    QString digits() const;
    void setDigits(const QString& number) { showGrouped(number, int(number.size())); }
    bool isComplete() const;

    /// The user has changed the number.
    Action onEdited;

private:
    void showGrouped(const QString& entered, int cursor);
};
