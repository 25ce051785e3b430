#pragma once

#include "platform/controls/Button.h"

/// A quantity between a minus button ("减少数量") and a plus button ("增加数量"). They keep it at 1 or more.
class InputNumberView : public View {
public:
    static constexpr QSizeF StandardSize{99, 26};

    explicit InputNumberView(const Frame& frame = {{0, 0}, StandardSize});

    int number() const { return value; }
    /// Takes any number, and reports it.
    void setNumber(int number);

    /// After every tap on a button, also one that changes nothing.
    Callback<int> onChange;

private:
    Frame third(int index) const;

    Button* const subBtn;
    Button* const field;
    int value = 1;
};
