#pragma once

#include "account/form/CodeButton.h"
#include "account/form/PhoneField.h"

/// A mobile number with its button for an SMS code, over the field for that code.
class PhoneCodeFields : public View {
public:
    static constexpr Frame StandardFrame{0, 0, Screen::Width, 102};

    PhoneCodeFields(const Frame& frame, const Action& edited);

    bool areFilled() const { return !phone->text().isEmpty() && !code->text().isEmpty(); }

    PhoneField* const phone;
    CodeButton* const sendButton;
    TextField* const code;
};
