#pragma once

#include "platform/controls/Button.h"

/// The white bar along the bottom of a page, with its one wide button.
class BookingActionBar : public View {
public:
    static constexpr qreal Height = 76;

    BookingActionBar(const QString& title, Action action);

    Button* const button;
};
