#pragma once

#include "platform/view/View.h"

#include <QDate>

/// One month, its weeks beginning on Sunday. It is as high as they need.
class UQPunchDatePickerView : public View {
public:
    using View::View;

    void showMonth(QDate month, std::optional<QDate> selected, const std::function<bool(QDate)>& isMarked);

    Callback<QDate> didSelectDate;
};
