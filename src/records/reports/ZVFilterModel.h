#pragma once

#include "platform/controls/TextField.h"

/// One input row of a form.
struct ZVFilterModel {
    QString promptValue;
    QString placeOrderName;
};

/// An input row of a patient's record, which may hold a choice.
struct InputFilingModel : ZVFilterModel {
    QPointer<TextField> field;
    int selectRow = 0; ///< for the sex: 0 none, 1 male, 2 female

    void setSex(int sex)
    {
        selectRow = sex == 1 || sex == 2 ? sex : 0;
        if (field)
            field->setText(QStringList{"", "男", "女"}[selectRow]);
    }
};
