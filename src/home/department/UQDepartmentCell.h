#pragma once

#include "platform/view/View.h"

class Label;

/// A row of either list of the department page.
class UQDepartmentCell : public View {
public:
    static constexpr qreal Height = 50;

    explicit UQDepartmentCell(const Frame& frame);

    void updteByTitle(const QString& title, bool selected, bool isParent);

private:
    View* const selectView;
    Label* const departmentLabel;
};
