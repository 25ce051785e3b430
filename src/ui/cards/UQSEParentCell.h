/// A category row of a left-hand list, as the encyclopedia and the examinations pages have.
#pragma once

#include "platform/controls/ImageView.h"
#include "platform/controls/Label.h"

/// A row of a category list at the left of a page: grey, or white with a blue bar when it is the chosen one.
class UQSEParentCell : public View {
public:
    explicit UQSEParentCell(const Frame& frame);

    /// For any record with `name`, `normalIcon` and `selectedIcon`.
    template <class Category>
    void fillCellWithValue(const Category& category, bool selected)
    {
        fill(category.name, category.normalIcon, category.selectedIcon, selected);
    }

    /// Names, and icon addresses, as the category gives them. The icon that is not shown is fetched ahead,
    /// so that a change of the selection shows its icon at once.
    void fill(const QString& name, const QString& normalIcon, const QString& selectedIcon, bool selected);

private:
    View* bar;
    ImageView* icon;
    Label* title;
};
