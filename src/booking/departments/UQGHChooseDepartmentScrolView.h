/// A hospital's departments for booking, as a grid of buttons.
#pragma once

#include "models/UQDepartmentModel.h"
#include "platform/scroll/ScrollView.h"

/// Departments as a grid of buttons, each of which opens its doctors.
class UQGHChooseDepartmentScrolView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void updateWithArray(const QList<UQDepartmentModel>& departments);

private:
    QList<View*> buttons;
};
