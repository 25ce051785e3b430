#include "home/department/UQDepartmentCell.h"

#include "platform/controls/Label.h"
#include "ui/Theme.h"

UQDepartmentCell::UQDepartmentCell(const Frame& frame)
    : View(frame),
      selectView(add<View>({0, 0, 4, Height})),
      departmentLabel(
          add<Label>({16, 5, frame.width() - 32, 40}, "", TextStyle{.size = Theme::LeadSize, .lines = 2}))
{
    selectView->setBackgroundColor(Theme::Blue);
}

void UQDepartmentCell::updteByTitle(const QString& title, bool selected, bool isParent)
{
    setBackgroundColor(isParent && !selected ? Theme::GroupedBackground : Qt::white);
    selectView->setVisible(isParent && selected);
    departmentLabel->setText(title);
    departmentLabel->setTextColor(selected ? Theme::Blue : Theme::Text);
}
